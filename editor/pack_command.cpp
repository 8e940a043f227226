// The pack options taken apart, the word list read, the pack made and written, the levels listed.
#include "editor/pack_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "common/file_names.h"
#include "editor/pack_messages.h"
#include "game/packmaker/pack_writer.h"

namespace editor {

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kWordRefused = 2;

const QString kWordsOption = QStringLiteral("words");
const QString kPackOption = QStringLiteral("pack");
const QString kDifficultyOption = QStringLiteral("difficulty");
const QString kSeedOption = QStringLiteral("seed");

int Fail(const QString& message, int status) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 message.toUtf8().constData());
    return status;
}

std::optional<packmaker::Difficulty> DifficultyNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QStringLiteral("easy")) return packmaker::Difficulty::Easy;
    if (lower == QStringLiteral("medium")) return packmaker::Difficulty::Medium;
    if (lower == QStringLiteral("hard")) return packmaker::Difficulty::Hard;
    return std::nullopt;
}

}  // namespace

void AddPackOptions(common::CommandLine& commandLine) {
    commandLine.AddOption({kWordsOption,
                           QStringLiteral("Makes a pack of levels with no window, one level for "
                                          "each word in FILE (one per line, or separated by "
                                          "blanks or commas), and prints one line per level: "
                                          "its file, its word and the moves of its shortest win."),
                           QStringLiteral("FILE")});
    commandLine.AddOption({kPackOption,
                           QStringLiteral("The folder to make for the pack with --words; it must "
                                          "not exist yet."),
                           QStringLiteral("FOLDER")});
    commandLine.AddOption(
        {kDifficultyOption,
         QStringLiteral("How hard the pack's levels are: easy (2 to 5 moves), medium (5 to 10) or "
                        "hard (8 or more); medium if not given."),
         QStringLiteral("LEVEL")});
    commandLine.AddOption({kSeedOption,
                           QStringLiteral("Another number makes other levels for the same words; "
                                          "the same number, the same levels. 1 if not given."),
                           QStringLiteral("N")});
}

bool AsksForPack(int argc, char** argv) {
    for (const char* option : {"words", "pack", "difficulty", "seed"}) {
        if (common::CommandLine::Gives(argc, argv, option)) return true;
    }
    return false;
}

int RunPackCommand(common::CommandLine& commandLine, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!commandLine.LevelFile(app).isEmpty()) {
        commandLine.Refuse(QStringLiteral("a level file and --words cannot go together"));
    }
    const QCommandLineParser& options = commandLine.parser();
    if (!options.isSet(kWordsOption) || !options.isSet(kPackOption)) {
        commandLine.Refuse(QStringLiteral("--words and --pack go together"));
    }
    const std::optional<packmaker::Difficulty> difficulty =
        DifficultyNamed(options.isSet(kDifficultyOption) ? options.value(kDifficultyOption)
                                                         : QStringLiteral("medium"));
    if (!difficulty) commandLine.Refuse(QStringLiteral("--difficulty is easy, medium or hard"));
    bool seedRead = true;
    const qulonglong seed = options.isSet(kSeedOption)
                                ? options.value(kSeedOption).toULongLong(&seedRead)
                                : packmaker::kDefaultSeed;
    if (!seedRead) commandLine.Refuse(QStringLiteral("--seed is a whole number from 0"));

    const QString listPath = options.value(kWordsOption);
    const QString folder = options.value(kPackOption);
    if (folder.isEmpty()) commandLine.Refuse(QStringLiteral("--pack names a folder"));
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("读不了单词表“%1”：%2").arg(listPath, list.errorString()),
                    kFailed);
    }
    const QByteArray text = list.readAll();
    auto words = packmaker::ReadWordList(std::string_view(text.constData(), text.size()));
    if (const auto* refused = std::get_if<packmaker::RefusedWord>(&words)) {
        return Fail(RefusedWordText(*refused), kWordRefused);
    }
    // Asked now as well as when writing, so that no time goes into a pack that has no place.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        return Fail(PackNotWrittenText(folder, std::make_error_code(std::errc::file_exists)),
                    kFailed);
    }

    auto made = packmaker::MakePack(std::get<std::vector<std::string>>(words), *difficulty, seed);
    if (const auto* failure = std::get_if<packmaker::PackFailure>(&made)) {
        return Fail(PackFailureText(*failure), kFailed);
    }
    const auto& levels = std::get<std::vector<packmaker::PackLevel>>(made);
    if (const std::error_code error = packmaker::WritePack(common::PathOf(folder), levels)) {
        return Fail(PackNotWrittenText(folder, error), kFailed);
    }
    for (const packmaker::PackLevel& level : levels) {
        std::printf("%s %s %d\n", level.fileName.c_str(), level.level.word.c_str(), level.moves);
    }
    return kWritten;
}

}  // namespace editor
