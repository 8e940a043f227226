// Writes level files for tests from readable rows: each row's characters are the record bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// The tests' own encoder of the level file, kept apart from the programs' one on purpose: records
// 1..240 are the cell codes, 241..299 zeros, 300 the word's length, 301 a zero and 302 onwards
// the word's letters; a file with an empty word ends after record 300.
inline std::string LevelBytes(std::string codes, const std::string& word) {
    codes.resize(240, '.');
    std::string bytes = codes + std::string(59, '\0');
    bytes.push_back(static_cast<char>(static_cast<std::uint8_t>(word.size())));
    if (!word.empty()) bytes += '\0' + word;
    return bytes;
}

// Row r gives records 20r + 1 onwards, padded with '.', which is no tile code.
inline void WriteLevel(const std::filesystem::path& path, const std::vector<std::string>& rows,
                       const std::string& word) {
    std::string cells;
    for (std::string row : rows) {
        row.resize(20, '.');
        cells += row;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << LevelBytes(cells, word);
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
