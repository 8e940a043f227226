// The level writer the window tests share.
#include "shell_fixture.h"

#include <QFile>

#include "level/board.h"
#include "tests/support/level_writer.h"

namespace shell_test {

void WriteLevel(const QString& path, const std::vector<std::string>& rows,
                const std::string& word) {
    std::vector<std::string> lines;
    for (const std::string& row : rows) {
        for (std::size_t at = 0; at < row.size(); at += level::kColumns) {
            lines.push_back(row.substr(at, level::kColumns));
        }
    }
    testing_support::WriteLevel(QFile::encodeName(path).toStdString(), lines, word);
}

}  // namespace shell_test
