// The level named on the command line reaches the program as its bytes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "common/command_line.h"
#include "common/file_names.h"

namespace {

TEST(CommandLine, ALevelNameThatIsNotUtf8KeepsItsBytes) {
    std::string program = "Mossgrid";
    std::string level = "/levels/\xFF\xFE.bdt";
    char* argv[] = {program.data(), level.data(), nullptr};
    int argc = 2;
    common::CommandLine commandLine(QStringLiteral("Mossgrid"), QStringLiteral("about"),
                                    QStringLiteral("level"));
    commandLine.AnswerTextRequests(argc, argv);
    QCoreApplication app(argc, argv);
    const QString given = commandLine.LevelFile(app);
    EXPECT_EQ(common::PathOf(given).native(), level);
    // What Qt alone makes of it names another file.
    EXPECT_NE(QCoreApplication::arguments().value(1), given);
}

}  // namespace
