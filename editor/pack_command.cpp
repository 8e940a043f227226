// The pack options taken apart, the word list read, the pack made and written, the levels listed.
#include "editor/pack_command.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "common/file_names.h"
#include "common/state_folders.h"
#include "editor/pack_messages.h"
#include "game/packmaker/pack_folder.h"
#include "game/packmaker/pack_writer.h"

namespace editor {

namespace {

// Exit statuses: 0 when the pack was written and listed, 2 when the word list refuses a word, 1
// for any other failure in reading the list, making the pack or writing it.
constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kWordRefused = 2;

// Option names without their dashes; AsksForPack spells the same five names as plain C strings, so
// renaming one means changing both places.
const QString kWordsOption = QStringLiteral("words");
const QString kPackOption = QStringLiteral("pack");
const QString kDifficultyOption = QStringLiteral("difficulty");
const QString kSeedOption = QStringLiteral("seed");
const QString kOrderOption = QStringLiteral("order");

// Prints "program name: message" to standard error in UTF-8 and hands the status back, so callers
// can return Fail(...) in one line.
int Fail(const QString& message, int status) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 message.toUtf8().constData());
    return status;
}

// Case does not matter: "Easy" and "HARD" are accepted; any other name gives nullopt, which the
// caller refuses.
std::optional<packmaker::Difficulty> DifficultyNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QStringLiteral("easy")) return packmaker::Difficulty::Easy;
    if (lower == QStringLiteral("medium")) return packmaker::Difficulty::Medium;
    if (lower == QStringLiteral("hard")) return packmaker::Difficulty::Hard;
    return std::nullopt;
}

// Matched case-insensitively like the difficulty; an unknown order gives nullopt.
std::optional<packmaker::LevelOrder> OrderNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QStringLiteral("as-listed")) return packmaker::LevelOrder::AsListed;
    if (lower == QStringLiteral("easy-first")) return packmaker::LevelOrder::EasyFirst;
    return std::nullopt;
}

}  // namespace

// Each option takes a value named by its third element; the defaults its help text promises
// (medium, seed 1, as-listed) are applied in RunPackCommand, not here.
void AddPackOptions(common::CommandLine& commandLine) {
    commandLine.AddOption({kWordsOption,
                           QStringLiteral("Makes a pack of levels with no window, one level for "
                                          "each word in FILE (one per line, or separated by "
                                          "blanks or commas, each line perhaps numbered and "
                                          "with the word's meaning after it), and prints one "
                                          "line per level in the pack's order: its file, its "
                                          "word and the moves of its shortest win. FILE is "
                                          "UTF-8, or UTF-16 with a byte order mark."),
                           QStringLiteral("FILE")});
    commandLine.AddOption({kPackOption,
                           QStringLiteral("The folder to make for the pack with --words, with "
                                          "the folders above it that are missing; it must not "
                                          "exist yet. It keeps the word list as words.txt."),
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
    commandLine.AddOption({kOrderOption,
                           QStringLiteral("The levels' order: as-listed (the list's, if not "
                                          "given) or easy-first (by the moves of their "
                                          "shortest wins)."),
                           QStringLiteral("ORDER")});
}

// Any one of the five options, even without --words, selects the windowless pack mode, so that
// RunPackCommand can report an incomplete set instead of the window opening.
bool AsksForPack(int argc, char** argv) {
    for (const char* option : {"words", "pack", "difficulty", "seed", "order"}) {
        if (common::CommandLine::Gives(argc, argv, option)) return true;
    }
    return false;
}

// The steps run in order: options checked, list read and parsed, target folder checked, pack made,
// pack written, levels printed; each failure returns before the later steps.
int RunPackCommand(common::CommandLine& commandLine, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    common::RemoveStaleWrites();
    // A level file given as an argument cannot go with pack mode.
    if (!commandLine.LevelFile(app).isEmpty()) {
        commandLine.Refuse(QStringLiteral("a level file and --words cannot go together"));
    }
    const QCommandLineParser& options = commandLine.parser();
    // Both are required even though either one alone selects pack mode.
    if (!options.isSet(kWordsOption) || !options.isSet(kPackOption)) {
        commandLine.Refuse(QStringLiteral("--words and --pack go together"));
    }
    const std::optional<packmaker::Difficulty> difficulty =
        DifficultyNamed(options.isSet(kDifficultyOption) ? options.value(kDifficultyOption)
                                                         : QStringLiteral("medium"));
    if (!difficulty) commandLine.Refuse(QStringLiteral("--difficulty is easy, medium or hard"));
    // seedRead starts true so an absent --seed counts as read; a value such as "abc" or "1.5"
    // makes toULongLong clear it.
    bool seedRead = true;
    const qulonglong seed = options.isSet(kSeedOption)
                                ? options.value(kSeedOption).toULongLong(&seedRead)
                                : packmaker::kDefaultSeed;
    if (!seedRead) commandLine.Refuse(QStringLiteral("--seed is a whole number from 0"));
    const std::optional<packmaker::LevelOrder> order = OrderNamed(
        options.isSet(kOrderOption) ? options.value(kOrderOption) : QStringLiteral("as-listed"));
    if (!order) commandLine.Refuse(QStringLiteral("--order is as-listed or easy-first"));

    const QString listPath = options.value(kWordsOption);
    const QString folder = options.value(kPackOption);
    if (folder.isEmpty()) commandLine.Refuse(QStringLiteral("--pack names a folder"));
    // The list is read whole with a size limit; any FileProblem becomes a message naming the list,
    // with status 1.
    const auto text =
        level::ReadWholeFile(common::PathOf(listPath), {.maxSize = packmaker::kMaxListBytes});
    if (const auto* problem = std::get_if<level::FileProblem>(&text)) {
        return Fail(ListNotReadText(listPath, *problem), kFailed);
    }
    auto read = packmaker::ReadWordList(std::get<std::string>(text));
    // A refused word is reported with the list's path in Chinese quotes before the reason, and
    // status 2 rather than 1.
    if (const auto* refused = std::get_if<packmaker::RefusedWord>(&read)) {
        return Fail(QStringLiteral("“%1”%2").arg(listPath, RefusedWordText(*refused)),
                    kWordRefused);
    }
    const auto& words = std::get<std::vector<packmaker::ListedWord>>(read);
    // Asked now as well as when writing, so that no time goes into a pack that has no place.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()) {
        return Fail(PackNotWrittenText(folder, std::make_error_code(std::errc::file_exists)),
                    kFailed);
    }

    // Only the bare words go to MakePack; the full listed entries, meanings included, go to
    // PackListText for the pack's words.txt.
    auto made = packmaker::MakePack(packmaker::WordsOf(words), *difficulty, seed, *order);
    if (const auto* failure = std::get_if<packmaker::PackFailure>(&made)) {
        return Fail(PackFailureText(*failure), kFailed);
    }
    const auto& levels = std::get<std::vector<packmaker::PackLevel>>(made);
    if (const std::error_code error = packmaker::WritePack(
            common::PathOf(folder), levels, packmaker::PackListText(words, *difficulty, *order))) {
        return Fail(PackNotWrittenText(folder, error), kFailed);
    }
    // Printed only after the write succeeded: one line per level in the pack's order, giving its
    // file name, word and the move count of its shortest win, separated by single spaces.
    for (const packmaker::PackLevel& level : levels) {
        std::printf("%s %s %d\n", level.fileName.c_str(), level.level.word.c_str(), level.moves);
    }
    return kWritten;
}

}  // namespace editor
