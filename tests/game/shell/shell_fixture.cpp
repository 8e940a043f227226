// The level writer the window tests share.
#include "shell_fixture.h"

#include <QFile>
#include <cassert>

#include "level/level_file.h"

namespace shell_test {

void WriteLevel(const QString& path, const std::vector<std::string>& rows,
                const std::string& word) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row;
    assert(bytes.size() == 240);
    bytes.resize(level::kWordLengthRecord - 1, '\0');
    bytes.push_back(static_cast<char>(word.size()));
    bytes.push_back('\0');
    bytes += word;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace shell_test
