// Writes level files for tests from readable rows: each row's characters are the record bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// Row r gives records 20r + 1 onwards, padded with '.', which is no tile code, so such a cell
// stays as it was. The word
// goes to record 300 (its length) and 302 onwards, exactly as a level file stores it.
inline void WriteLevel(const std::filesystem::path& path, const std::vector<std::string>& rows,
                       const std::string& word) {
    std::string bytes(301 + word.size(), '\0');
    std::string cells;
    for (std::string row : rows) {
        row.resize(20, '.');
        cells += row;
    }
    cells.resize(240, '.');
    bytes.replace(0, 240, cells);
    bytes[299] = static_cast<char>(static_cast<std::uint8_t>(word.size()));
    bytes.replace(301, word.size(), word);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plinkard-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
