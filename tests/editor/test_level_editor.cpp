// The editor's rules without widgets: picking and painting, undoing, opening, saving and trying
// level files.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "common/file_names.h"
#include "common/user_levels.h"
#include "editor/file_commands.h"
#include "editor/file_messages.h"
#include "editor/level_editor.h"
#include "editor/level_folders.h"
#include "game/solver/solver.h"
#include "tests/editor/editor_test_support.h"

using editor::Cell;
using editor::FileCommands;
using editor::LevelEditor;
using editor_test::BoardCodes;
using editor_test::FakeDialogs;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::Record;
using editor_test::WriteBytes;
using level::Tile;

using namespace Qt::StringLiterals;

namespace {

// The char is cast to an unsigned byte first, so codes above 127 such as 0xE9 reach CellFromCode
// as 0 to 255 and are not sign-extended to a negative value.
Cell CellOfCode(char code) { return editor::CellFromCode(static_cast<std::uint8_t>(code)); }

// One grass code per board cell. startsAsAnUnchangedMeadow asserts this is the start-up board, so
// the other tests use it as the untouched baseline and build their expectations from it with With.
const QByteArray kAllGrass(level::kCellCount, '-');

// Every tile code, letter places and empty cells included, spread over the whole board.
QByteArray MixedCodes() {
    // There are 32 codes: grass, boulder, man, diamond, letter place, empty, then the 26 letters.
    // Because 7 and 32 share no factor, every run of 32 consecutive cells takes every code exactly
    // once.
    const QByteArray codes = "-BMDP abcdefghijklmnopqrstuvwxyz";
    QByteArray board;
    // Cells are numbered from 1. Cell c takes codes[(c * 7) % 32]. For example, cell 1 gives index
    // 7, which is 'b', and cell 2 gives index 14, which is 'i'.
    for (int c = 1; c <= level::kCellCount; ++c) board.append(codes.at((c * 7) % codes.size()));
    return board;
}

// Paints the board cell by cell to the given codes; a letter place can only come from a file.
void PaintCodes(LevelEditor& editor, const QByteArray& codes) {
    // Cell c is painted from codes[c - 1]. Picking 'P' is ignored (see the "letter place is no
    // pick" row), so a 'P' in codes paints whatever was picked before it. Callers therefore strip
    // 'P' before painting.
    for (int c = 1; c <= level::kCellCount; ++c) {
        editor.PickTemplate(CellOfCode(codes[c - 1]));
        editor.PaintCell(c);
    }
}

// This makes one PaintCell call per cell with the same template, outside any stroke.
void PaintEverything(LevelEditor& editor, char code) {
    PaintCodes(editor, QByteArray(level::kCellCount, code));
}

// codes is taken by value, so the caller's array is untouched. Cell numbers are 1-based. If a cell
// is listed twice, the later pair wins because the pairs are applied in order.
QByteArray With(QByteArray codes, std::initializer_list<std::pair<int, char>> cells) {
    for (const auto& [cell, code] : cells) codes[cell - 1] = code;
    return codes;
}

}  // namespace

// Every private slot is a QtTest test function, and a slot ending in _data supplies its rows. The
// tests drive LevelEditor directly, and FileCommands through FakeDialogs. The answers a dialog
// should give are preset in dialogs_ fields such as saveAnswer and openAnswer. An empty answer
// acts as a cancel. The question counters and the problems list are checked afterwards.
class LevelEditorTest : public QObject {
    Q_OBJECT

  private slots:
    // Test mode points QStandardPaths lookups at test-only locations. This matters because
    // savingStartsInAFolderTheUserCanWrite deletes and recreates the user level folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // This runs before every test function and every data row. Emplacing destroys the previous
    // QTemporaryDir, which removes its folder by default. Resetting dialogs_ keeps one row's
    // answers and counters out of the next.
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        dialogs_ = FakeDialogs();
    }

    // This checks the start-up state: an all-grass board, no template chosen, an empty word, no
    // file, and nothing to save.
    void startsAsAnUnchangedMeadow() {
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QCOMPARE(BoardCodes(editor), kAllGrass);
        QVERIFY(!editor.choice());
        QVERIFY(editor.word().isEmpty());
        QVERIFY(!editor.hasLevelFile());
        QVERIFY(!editor.isModified());
    }

    // Picks are applied in order, so the last pick that counts is the one that paints. Picking the
    // letter place 'P' is ignored and keeps the earlier choice. Cells 0 and 241 lie off the board,
    // so they change nothing, but the pick still stands.
    void paintsTheLastPickedTemplate_data() {
        QTest::addColumn<QByteArray>("picks");   // codes of the templates clicked, ' ' the eraser
        QTest::addColumn<QList<int>>("cells");   // then these cells are clicked
        QTest::addColumn<char>("painted");       // what each of those cells holds afterwards
        QTest::addColumn<QByteArray>("chosen");  // the code of the choice; none when nothing is

        QTest::newRow("nothing chosen") << QByteArray() << QList<int>{1, 240} << '-' << ""_ba;
        QTest::newRow("letter c") << "c"_ba << QList<int>{1} << 'c' << "c"_ba;
        QTest::newRow("two men") << "M"_ba << QList<int>{5, 6} << 'M' << "M"_ba;
        QTest::newRow("boulder") << "B"_ba << QList<int>{20, 21} << 'B' << "B"_ba;
        QTest::newRow("diamond") << "D"_ba << QList<int>{221} << 'D' << "D"_ba;
        QTest::newRow("grass on grass") << "-"_ba << QList<int>{7} << '-' << "-"_ba;
        QTest::newRow("eraser") << " "_ba << QList<int>{1, 120, 240} << ' ' << " "_ba;
        QTest::newRow("later pick wins") << "zD"_ba << QList<int>{9} << 'D' << "D"_ba;
        QTest::newRow("letter after eraser") << " x"_ba << QList<int>{9} << 'x' << "x"_ba;
        QTest::newRow("letter place is no pick") << "BP"_ba << QList<int>{3} << 'B' << "B"_ba;
        QTest::newRow("off the board") << "B"_ba << QList<int>{0, 241} << '-' << "B"_ba;
    }
    // The expected board sets only on-board cells to the painted code. Modified is expected
    // exactly when the board differs from all grass. So "grass on grass" paints a cell yet leaves
    // the level unmodified.
    void paintsTheLastPickedTemplate() {
        QFETCH(QByteArray, picks);
        QFETCH(QList<int>, cells);
        QFETCH(char, painted);
        QFETCH(QByteArray, chosen);

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        for (char code : picks) editor.PickTemplate(CellOfCode(code));
        for (int cell : cells) editor.PaintCell(cell);

        QByteArray expected = kAllGrass;
        for (int cell : cells) {
            if (level::IsOnBoard(cell)) expected[cell - 1] = painted;
        }
        QCOMPARE(BoardCodes(editor), expected);
        // An empty chosen column means no choice at all; otherwise its first byte must be the code
        // of the chosen cell.
        QCOMPARE(editor.choice().has_value(), !chosen.isEmpty());
        if (editor.choice()) QCOMPARE(editor::CellCode(*editor.choice()), chosen[0]);
        QCOMPARE(editor.isModified(), expected != kAllGrass);
    }

    // The word is stored upper-cased, one byte per character. "café" becomes CAF followed by the
    // Latin-1 byte 0xC9 for É. Length 255 is the longest row; the 256-letter word is refused in
    // unsavableWordsAreRefusedBeforeAnyWrite.
    void savesTheBoardAndTheUpperCasedWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");

        QTest::newRow("cat") << u"cat"_s << "CAT"_ba;
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("blank, digit, mixed case") << u"Big 2"_s << "BIG 2"_ba;
        QTest::newRow("latin-1 letters") << QString::fromUtf8("café") << "CAF\xC9"_ba;
        // Their capitals lie outside Latin-1 or span two letters: kept as typed, one byte each.
        QTest::newRow("no single-byte capital") << QString::fromUtf8("ßÿµ") << "\xDF\xFF\xB5"_ba;
        // This word is 255 'q's stored as 255 'Q's, the largest length the one-byte length record
        // in catIsStoredInRecords300To304 can hold.
        QTest::newRow("longest") << QString(255, 'q') << QByteArray(255, 'Q');
    }
    void savesTheBoardAndTheUpperCasedWord() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        // Letter places are turned into grass because painting cannot produce them. The rest of
        // the mixed board, blanks included, is painted cell by cell.
        const QByteArray codes = MixedCodes().replace('P', '-');
        PaintCodes(editor, codes);
        editor.setWord(typed);
        dialogs_.saveAnswer = dir_->filePath("new.bdt");
        // SaveLevelFile asks for a path, and dialogs_ answers it with saveAnswer.
        QVERIFY(files.SaveLevelFile());

        QVERIFY(dialogs_.problems.isEmpty());
        // Empty cells are stored as blanks.
        QVERIFY(codes.contains(' '));
        // The whole file must equal the bytes LevelBytes builds from these codes and the
        // upper-cased word, so nothing else is written.
        QCOMPARE(ReadBytes(dialogs_.saveAnswer), LevelBytes(codes, stored));
        // The editor keeps the word as typed; only the file holds the upper-cased form.
        QCOMPARE(editor.word(), typed);
        QVERIFY(editor.hasLevelFile());
        QVERIFY(!editor.isModified());
    }

    // The length byte holds 3 and the three letters follow it directly. The file therefore ends
    // right after the word at 304 bytes, with nothing padded after it.
    void catIsStoredInRecords300To304() {
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        editor.setWord("cat");
        dialogs_.saveAnswer = dir_->filePath("cat.bdt");
        files.SaveLevelFile();

        const QByteArray bytes = ReadBytes(dialogs_.saveAnswer);
        QCOMPARE(bytes.size(), 304);
        QCOMPARE(Record(bytes, 300), '\x03');
        QCOMPARE(bytes.mid(301, 3), "CAT"_ba);
        QCOMPARE(editor.word(), QString("cat"));
    }

    // The old file is a boulder board with the longer word ELEPHANT, plus stray bytes after the
    // board and in the length record. The new save must truncate it to the shorter length, not
    // just overwrite its start.
    void aSaveReplacesTheWholeFile() {
        const QString path = dir_->filePath("over.bdt");
        QByteArray old = LevelBytes(QByteArray(level::kCellCount, 'B'), "ELEPHANT");
        old[250] = 'k';
        old[300] = 'r';
        QVERIFY(WriteBytes(path, old));

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        editor.setWord("cat");
        dialogs_.saveAnswer = path;
        files.SaveLevelFile();

        // Nothing of the old level survives, not even past the new word's end.
        QCOMPARE(ReadBytes(path), LevelBytes(kAllGrass, "CAT"));
    }

    // The extension is added only when the file name itself has none. Any existing extension, in
    // any case, is kept. A dot in a folder name does not count. A path naming an existing folder
    // is refused, and the empty saved column marks that row.
    void aNameWithoutExtensionGetsOne_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name") << u"plain"_s << u"plain.bdt"_s;
        QTest::newRow("lower case") << u"fox.bdt"_s << u"fox.bdt"_s;
        QTest::newRow("upper case") << u"FOX.BDT"_s << u"FOX.BDT"_s;
        QTest::newRow("another extension") << u"notes.txt"_s << u"notes.txt"_s;
        QTest::newRow("dot in the folder only") << u"my.levels/fox"_s << u"my.levels/fox.bdt"_s;
        QTest::newRow("a folder is no name") << u"my.levels"_s << u""_s;
    }
    void aNameWithoutExtensionGetsOne() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // This is made fresh for every row, since init gives each row a new temporary folder.
        QVERIFY(QDir(dir_->path()).mkdir("my.levels"));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        dialogs_.saveAnswer = dir_->filePath(typed);
        QCOMPARE(files.SaveLevelFile(), !saved.isEmpty());
        // When the answer names a folder, the save fails and the folder stays empty, hidden
        // entries included, so no stray or partial file is left inside it.
        if (saved.isEmpty()) {
            QCOMPARE(QDir(dir_->filePath(typed))
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{});
            return;
        }
        // Either the typed name was already the saved one, or no file appeared under the bare
        // typed name; so only the name with the extension was written.
        QVERIFY(typed == saved || !QFileInfo::exists(dir_->filePath(typed)));
        QVERIFY(QFileInfo(dir_->filePath(saved)).isFile());
        // The editor remembers the name with the added extension as its level file, and later
        // saves go there.
        QCOMPARE(editor.levelPath()->string(), dir_->filePath(saved).toStdString());
    }

    // Each row opens over a board of boulders, so a cell that opens as empty is told apart from
    // one left unchanged. Bytes that are no tile code open as empty cells. When the length byte is
    // 0, bytes after it are ignored. The word is read as Latin-1.
    void opensTilesAndWordAsStored_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codes");  // the board after opening over a board of boulders
        QTest::addColumn<QString>("word");

        QByteArray lowerX = MixedCodes();
        lowerX[4] = 'x';
        QByteArray upperX = lowerX;
        upperX[4] = 'X';
        QByteArray blanks(level::kCellCount, 'B');
        // This replaces five bytes with five bytes, so the board keeps its size. Together with the
        // zero byte at index 5, the first six cells hold codes that are no tile.
        blanks.replace(0, 5, " 0Z\xE9."_ba);
        blanks[5] = '\0';
        QByteArray expectBlanks(level::kCellCount, 'B');
        expectBlanks.replace(0, 6, "      "_ba);

        QTest::newRow("letter x in record 5") << LevelBytes(lowerX, "FOX") << lowerX << u"FOX"_s;
        QTest::newRow("upper-case X is no tile: empty")
            << LevelBytes(upperX, "FOX") << With(lowerX, {{5, ' '}}) << u"FOX"_s;
        QTest::newRow("codes of no tile open empty")
            << LevelBytes(blanks, "") << expectBlanks << QString();
        // LEFTOVER is appended past a zero-length word. It must not show up in the word, and it
        // must not make the file fail to open.
        QTest::newRow("length 0") << LevelBytes(MixedCodes(), "") + "LEFTOVER" << MixedCodes()
                                  << QString();
        QTest::newRow("latin-1 word")
            << LevelBytes(kAllGrass, "CAF\xC9") << kAllGrass << QString::fromUtf8("CAFÉ");
    }
    void opensTilesAndWordAsStored() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, codes);
        QFETCH(QString, word);

        const QString path = dir_->filePath("level.bdt");
        QVERIFY(WriteBytes(path, bytes));
        // Opening only reads: a file nobody may write opens all the same.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        PaintEverything(editor, 'B');
        editor.setWord("before");
        dialogs_.openAnswer = path;
        QVERIFY(files.OpenLevelFile());

        QVERIFY(dialogs_.problems.isEmpty());
        QCOMPARE(BoardCodes(editor), codes);
        QCOMPARE(editor.word(), word);
        QVERIFY(editor.hasLevelFile());
        QVERIFY(!editor.isModified());
        // Opening leaves the file byte for byte as it was.
        QCOMPARE(ReadBytes(path), bytes);
    }

    void aNameThatIsNotUtf8OpensAndSaves() {
        // The bytes 0xFF 0xFE, as a command line or the recent files hand them over.
        const std::filesystem::path bytes = common::PathOf(dir_->path()) / "\xFF\xFE.bdt";
        const QString name = common::NameOf(bytes);
        QVERIFY(WriteBytes(bytes, LevelBytes(kAllGrass, "FOX")));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        // The QString form from NameOf must lead back to the same byte path; levelPath is compared
        // with the raw path, not with a converted one.
        QVERIFY(files.OpenLevelFile(name));
        QCOMPARE(editor.word(), u"FOX"_s);
        QCOMPARE(*editor.levelPath(), bytes);

        editor.PickTemplate(Tile::Man);
        editor.PaintCell(1);
        // Save goes back to the opened file without showing a dialog, which saveAsked 0 confirms.
        QVERIFY(files.Save());
        QCOMPARE(dialogs_.saveAsked, 0);
        QVERIFY(dialogs_.problems.isEmpty());
        QCOMPARE(ReadBytes(bytes), LevelBytes(With(kAllGrass, {{1, 'M'}}), "FOX"));
        // QDir would list the name through Qt's conversion, which loses it.
        const auto entries = std::filesystem::directory_iterator(bytes.parent_path());
        // Exactly one entry means the save wrote to the byte-named file and created no second file
        // under a converted name.
        QCOMPARE(std::distance(begin(entries), end(entries)), 1);
        // The file is removed through std::filesystem, the same route that created it.
        std::filesystem::remove(bytes);
    }

    // There is one row for CONTENT_DIR's level1.bdt and one for each .bdt file in its levels
    // folder, each row named after the file.
    void everyShippedLevelSavesBackUnchanged_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("level1.bdt") << QStringLiteral(CONTENT_DIR "/level1.bdt");
        QDirIterator levels(QStringLiteral(CONTENT_DIR "/levels"), {"*.bdt"}, QDir::Files);
        while (levels.hasNext()) {
            const QString path = levels.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        }
    }
    // The round trip compares the board, the length byte, and only the length word bytes. Bytes
    // between the board and the length record, and any bytes after the word, are left out of the
    // comparison.
    void everyShippedLevelSavesBackUnchanged() {
        QFETCH(QString, path);
        const QByteArray shipped = ReadBytes(path);
        QVERIFY(shipped.size() >= 300);

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QVERIFY(files.OpenLevelFile(path));
        dialogs_.saveAnswer = dir_->filePath("copy.bdt");
        QVERIFY(files.SaveLevelFile());

        const QByteArray saved = ReadBytes(dialogs_.saveAnswer);
        QCOMPARE(saved.left(level::kCellCount), shipped.left(level::kCellCount));
        // The byte is cast to unsigned so that a length above 127 does not turn negative and cut
        // the compared word short.
        const int length = static_cast<std::uint8_t>(Record(shipped, level::kWordLengthRecord));
        QCOMPARE(Record(saved, level::kWordLengthRecord),
                 Record(shipped, level::kWordLengthRecord));
        QCOMPARE(saved.mid(level::kWordRecordBase, length),
                 shipped.mid(level::kWordRecordBase, length));
        QVERIFY(dialogs_.problems.isEmpty());
        // And the child can still win what the teacher saved.
        const auto copy = level::ReadLevel(dialogs_.saveAnswer.toStdString());
        QVERIFY(std::holds_alternative<level::Level>(copy));
        QCOMPARE(solver::Solve(std::get<level::Level>(copy)).outcome, solver::Result::Outcome::Won);
    }

    // Letter places read from a file must survive a save and a reopen. Cell 5 is repainted with
    // LetterTile(2), which is expected back as 'b', and the word comes back upper-cased.
    void savedLevelsOpenAsTheyWere() {
        LevelEditor first;
        FileCommands firstFiles(first, dialogs_);
        dialogs_.openAnswer = dir_->filePath("source.bdt");
        QVERIFY(WriteBytes(dialogs_.openAnswer, LevelBytes(MixedCodes(), "PLACES")));
        firstFiles.OpenLevelFile();
        first.PickTemplate(level::LetterTile(2));
        first.PaintCell(5);  // a letter place read from the file, painted over
        first.setWord("round trip");
        dialogs_.saveAnswer = dir_->filePath("copy.bdt");
        firstFiles.SaveLevelFile();

        LevelEditor second;
        FileCommands secondFiles(second, dialogs_);
        dialogs_.openAnswer = dialogs_.saveAnswer;
        secondFiles.OpenLevelFile();
        QByteArray expected = MixedCodes();
        expected[4] = 'b';
        // This guards the test itself: the source board must hold several letter places, or the
        // comparison would not prove they survive.
        QVERIFY(expected.count('P') > 1);
        QCOMPARE(BoardCodes(second), expected);
        QCOMPARE(second.word(), QString("ROUND TRIP"));
    }

    void cancellingChangesNothing_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    // A first save gives the editor a file. Then both answers are cleared, so the next dialog
    // returns nothing and the command counts as cancelled.
    void cancellingChangesNothing() {
        QFETCH(bool, saving);
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        dialogs_.saveAnswer = dir_->filePath("earlier.bdt");
        editor.PickTemplate(Tile::Man);
        editor.PaintCell(30);
        editor.setWord("stay");
        files.SaveLevelFile();
        QVERIFY(editor.hasLevelFile());
        const QByteArray before = ReadBytes(dialogs_.saveAnswer);

        dialogs_.openAnswer.clear();
        dialogs_.saveAnswer.clear();
        editor.PickTemplate(Tile::Boulder);
        editor.PaintCell(31);
        QVERIFY(!(saving ? files.SaveLevelFile() : files.OpenLevelFile()));

        // There is one question for the first save and one for the cancelled command, whichever
        // command it was.
        QCOMPARE(dialogs_.openAsked + dialogs_.saveAsked, 2);
        QCOMPARE(editor.levelPath()->string(), dir_->filePath("earlier.bdt").toStdString());
        QCOMPARE(editor.cell(30), Cell(Tile::Man));
        QCOMPARE(editor.cell(31), Cell(Tile::Boulder));
        QCOMPARE(editor.word(), QString("stay"));
        // The boulder on cell 31 was painted before the cancel and stays unsaved, so the level is
        // still modified. The cancelled open did not replace it either.
        QVERIFY(editor.isModified());
        QCOMPARE(ReadBytes(dir_->filePath("earlier.bdt")), before);
        // Only earlier.bdt exists, so cancelling created no file.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 1);
    }

    // Each row fails one rule of the format: more than 255 bytes, a length beyond 16 bits, or
    // characters with no one-byte form, including one outside the basic plane.
    void unsavableWordsAreRefusedBeforeAnyWrite_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("256 letters") << QString(256, 'a');
        QTest::newRow("too long to count in 16 bits") << QString(40000, 'a');
        QTest::newRow("chinese") << QString::fromUtf8("cat猫");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("a\U0001F431");
    }
    void unsavableWordsAreRefusedBeforeAnyWrite() {
        QFETCH(QString, word);
        const QString path = dir_->filePath("kept.bdt");
        const QByteArray old = LevelBytes(QByteArray(level::kCellCount, 'D'), "OLD");
        QVERIFY(WriteBytes(path, old));

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        editor.setWord(word);
        dialogs_.saveAnswer = path;
        // Both Save As and Ctrl+S must refuse. The editor has no file yet, so Ctrl+S would also
        // need the dialog.
        QVERIFY(!files.SaveLevelFile());
        QVERIFY(!files.Save());

        // There is one problem report per refused command, and no save dialog was shown. The word
        // is checked before a path is asked for, and kept.png is never touched.
        QCOMPARE(dialogs_.problems.size(), 2);
        QCOMPARE(dialogs_.saveAsked, 0);
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(editor.word(), word);
        QVERIFY(!editor.hasLevelFile());
    }

    // The third FileCommands argument receives the level that is about to be written. If it
    // returns false, the save stops before any path is asked for.
    void aSaveStoppedBeforeItsPathWritesNothing() {
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        PaintEverything(editor, 'D');
        editor.setWord("gem");
        dialogs_.saveAnswer = dir_->filePath("never.bdt");
        std::optional<level::Level> seen;
        FileCommands approving(editor, dialogs_, [&seen](const level::Level& level) {
            seen = level;
            return false;
        });
        QVERIFY(!approving.SaveLevelFile());
        QCOMPARE(dialogs_.saveAsked, 0);
        QVERIFY(!QFileInfo::exists(dialogs_.saveAnswer));
        // The callback saw the level already built: the word upper-cased and cell 17 holding the
        // painted diamond code.
        QVERIFY(seen);
        QCOMPARE(seen->word, std::string("GEM"));
        QCOMPARE(seen->code(17), std::uint8_t('D'));
        // A stopped save counts as not saved, so the changes are still pending.
        QVERIFY(editor.isModified());
    }

    // Each read problem must give its own text, and every text must name the path, including a
    // path with non-ASCII characters.
    void openProblemsAreToldApart() {
        const level::ReadProblem problems[] = {
            level::ReadProblem::CannotOpen, level::ReadProblem::NotAFile,
            level::ReadProblem::WrongSize, level::ReadProblem::WordPastTheEnd,
            level::ReadProblem::ReadFailed};
        QStringList texts;
        for (const level::ReadProblem problem : problems) {
            texts << editor::ReadProblemText(problem, u"/x/关卡.bdt"_s);
            QVERIFY2(texts.last().contains(u"/x/关卡.bdt"_s), qPrintable(texts.last()));
        }
        texts.removeDuplicates();
        // After duplicates are removed, the count must still equal the number of problems, so no
        // two problems share a message.
        QCOMPARE(texts.size(), std::size(problems));
    }

    void fileFailuresAreReportedAndChangeNothing_data() {
        QTest::addColumn<bool>("saving");
        // Each row names one failing target. Open rows cover a folder, a missing folder, a pipe, a
        // missing file, an empty file, a 1 MiB file, and a file cut short. Save rows cover a
        // folder, a missing folder, a pipe, a full device, a size limit, and a read-only file.
        QTest::addColumn<QString>("path");  // "DIR/" stands for this test's own folder

        QTest::newRow("open a folder") << false << u"DIR/"_s;
        QTest::newRow("open in a missing folder") << false << u"DIR/missing/level.bdt"_s;
        QTest::newRow("open a pipe") << false << u"DIR/pipe"_s;
        QTest::newRow("open a missing name") << false << u"DIR/fresh"_s;
        QTest::newRow("open an empty file") << false << u"DIR/empty.bdt"_s;
        QTest::newRow("open a big file") << false << u"DIR/big.bdt"_s;
        QTest::newRow("open a file cut short in its word") << false << u"DIR/cut.bdt"_s;
        QTest::newRow("save to a folder") << true << u"DIR/"_s;
        QTest::newRow("save in a missing folder") << true << u"DIR/missing/level.bdt"_s;
        QTest::newRow("save to a pipe") << true << u"DIR/pipe.bdt"_s;
        QTest::newRow("save to a device") << true << u"DIR/device.bdt"_s;
        QTest::newRow("save over a level as the disk fills") << true << u"DIR/open.bdt"_s;
        QTest::newRow("save to a read-only file") << true << u"DIR/locked.bdt"_s;
    }
    void fileFailuresAreReportedAndChangeNothing() {
        QFETCH(bool, saving);
        QFETCH(QString, path);
        // The placeholder becomes the real temporary folder. The folder row keeps its trailing
        // slash.
        path.replace("DIR/", dir_->path() + '/');
        // Every row builds every fixture, so each row sees the same folder contents whichever
        // target it uses.
        QVERIFY(mkfifo(QFile::encodeName(dir_->filePath("pipe")).constData(), 0600) == 0);
        QVERIFY(mkfifo(QFile::encodeName(dir_->filePath("pipe.bdt")).constData(), 0600) == 0);
        // The symlink points at /dev/full, on which every write fails with "no space left".
        QVERIFY(QFile::link("/dev/full", dir_->filePath("device.bdt")));
        const QString locked = dir_->filePath("locked.bdt");
        QVERIFY(WriteBytes(locked, LevelBytes(kAllGrass, "LOCKED")));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(WriteBytes(dir_->filePath("empty.bdt"), QByteArray()));
        // 1 << 20 is 1,048,576 bytes of boulders, far more than a level's size.
        QVERIFY(WriteBytes(dir_->filePath("big.bdt"), QByteArray(1 << 20, 'B')));
        // By the layout in catIsStoredInRecords300To304, "HORSE" makes a 306-byte file. Cutting it
        // to 303 bytes keeps only two of its five letters.
        QVERIFY(WriteBytes(dir_->filePath("cut.bdt"), LevelBytes(kAllGrass, "HORSE").left(303)));
        // root ignores file permissions, so the read-only row would not fail there. The row is
        // skipped after the fixtures are built.
        if (path == locked && geteuid() == 0) QSKIP("file permissions do not bind root");
        const QString open = dir_->filePath("open.bdt");
        const QByteArray openBytes = LevelBytes(With(kAllGrass, {{1, 'M'}}), "OPEN");
        QVERIFY(WriteBytes(open, openBytes));
        // This lists the folder before the command, so the test can later prove that no temporary
        // or partial file was left behind.
        const QStringList filesBefore = QDir(dir_->path()).entryList(QDir::AllEntries);

        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        // The editor starts from open.bdt with a letter painted and the word changed. This gives a
        // known path, board and word that a failed command must leave alone.
        QVERIFY(files.OpenLevelFile(open));
        editor.PickTemplate(level::LetterTile(7));
        editor.PaintCell(12);
        editor.setWord("as it was");
        // Both answers are set to the row's path, so whichever command runs receives it.
        dialogs_.openAnswer = dialogs_.saveAnswer = path;
        bool done = true;
        if (saving) {
            // The disk takes 100 bytes and then no more: the write fails half-way through.
            signal(SIGXFSZ, SIG_IGN);
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit tight = saved;
            tight.rlim_cur = 100;
            // Only the row that saves over open.bdt gets the 100-byte limit. The limit is restored
            // right after the save so that later file checks and tests are unaffected.
            if (path == open) setrlimit(RLIMIT_FSIZE, &tight);
            done = files.SaveLevelFile();
            setrlimit(RLIMIT_FSIZE, &saved);
        } else {
            done = files.OpenLevelFile();
        }

        // Every row must fail with exactly one problem report that names the path in native
        // separators.
        QVERIFY(!done);
        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY2(dialogs_.problems[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(dialogs_.problems[0]));
        // After the failure, the editor still points at open.bdt with the painted letter, the
        // typed word and unsaved changes. The locked file, the open file and the folder listing
        // are all unchanged.
        QCOMPARE(editor.levelPath()->string(), open.toStdString());
        QCOMPARE(BoardCodes(editor), With(kAllGrass, {{1, 'M'}, {12, 'g'}}));
        QCOMPARE(editor.word(), QString("as it was"));
        QVERIFY(editor.isModified());
        QCOMPARE(ReadBytes(locked), LevelBytes(kAllGrass, "LOCKED"));
        QCOMPARE(ReadBytes(open), openBytes);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries), filesBefore);
    }

    // Everything painted between BeginStroke and EndStroke is one undo step, even a cell painted
    // twice. The eraser click after the stroke is a step of its own, so the history holds 2.
    void oneStrokeIsOneUndoStep() {
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        editor.PickTemplate(Tile::Boulder);
        editor.BeginStroke();
        for (int cell : {1, 2, 3, 2, 23}) editor.PaintCell(cell);
        // The level reads as modified in the middle of the stroke, before EndStroke closes it.
        QVERIFY(editor.isModified());
        editor.EndStroke();
        editor.PickTemplate(editor::kEmpty);
        editor.PaintCell(2);
        const QByteArray both = With(kAllGrass, {{1, 'B'}, {2, ' '}, {3, 'B'}, {23, 'B'}});
        QCOMPARE(BoardCodes(editor), both);
        QCOMPARE(editor.history().count(), 2);

        editor.Undo();
        QCOMPARE(BoardCodes(editor), With(kAllGrass, {{1, 'B'}, {2, 'B'}, {3, 'B'}, {23, 'B'}}));
        editor.Undo();
        QCOMPARE(BoardCodes(editor), kAllGrass);
        QVERIFY(!editor.isModified());
        // With the history at its start, Undo does nothing, and the two Redo calls bring back both
        // steps.
        editor.Undo();  // nothing left to undo
        QCOMPARE(BoardCodes(editor), kAllGrass);
        editor.Redo();
        editor.Redo();
        QCOMPARE(BoardCodes(editor), both);

        // A stroke that ends where it began, or paints what was there, is no step at all.
        editor.PickTemplate(Tile::Grass);
        editor.BeginStroke();
        editor.PaintCell(5);
        editor.PickTemplate(Tile::Grass);
        editor.EndStroke();
        // The stroke paints grass on a grass cell, so it changes nothing and adds no step.
        QCOMPARE(editor.history().count(), 2);
    }

    // The pen layout places 22's neighbours above and below at 2 and 42, so rows are 20 cells
    // wide. The fill spreads only to side-by-side cells, which is why 64, touching 43 only at a
    // corner, stays outside the pen.
    void fillTakesTheConnectedAreaAsOneStep() {
        LevelEditor editor;
        // A pen of boulders around cells 22-23 and 42-43, a diagonal neighbour at 64 outside it.
        editor.PickTemplate(Tile::Boulder);
        for (int cell : {2, 3, 21, 24, 41, 44, 62, 63}) editor.PaintCell(cell);
        const QByteArray before = BoardCodes(editor);
        const int steps = editor.history().count();

        editor.PickTemplate(Tile::Diamond);
        editor.Fill(22);
        QCOMPARE(BoardCodes(editor), With(before, {{22, 'D'}, {23, 'D'}, {42, 'D'}, {43, 'D'}}));
        // The four pen cells are filled as a single undo step, and one Undo clears all four.
        QCOMPARE(editor.history().count(), steps + 1);
        editor.Undo();
        QCOMPARE(BoardCodes(editor), before);

        // The outside is one area round the pen, the boulders untouched; the corner cell 1,
        // walled off by 2 and 21, is an area of its own.
        editor.PickTemplate(editor::kEmpty);
        editor.Fill(4);
        QByteArray outside = before;
        for (int c = 2; c <= level::kCellCount; ++c) {
            if (before[c - 1] == '-' && c != 22 && c != 23 && c != 42 && c != 43) {
                outside[c - 1] = ' ';
            }
        }
        QCOMPARE(BoardCodes(editor), outside);

        // Filling with what is there, off the board, or with nothing chosen is no step.
        const int filled = editor.history().count();
        // Cell 4 is already empty and the eraser is chosen, so this fill changes nothing. Cell 0
        // is off the board. The fresh editor has no choice, so its Fill changes nothing either.
        editor.Fill(4);
        editor.Fill(0);
        LevelEditor fresh;
        fresh.Fill(5);
        QCOMPARE(editor.history().count(), filled);
        QCOMPARE(BoardCodes(fresh), kAllGrass);
    }

    // Successive setWord calls merge into one step: "d", "do", "dog" undo together. The paint ends
    // that run, so "dogs" becomes a new step. Three undos take back, in order, "dogs", the man,
    // and the typed run.
    void aRunOfTypingIsOneUndoStep() {
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        for (const char* typed : {"d", "do", "dog"}) editor.setWord(typed);
        editor.PickTemplate(Tile::Man);
        editor.PaintCell(7);
        editor.setWord("dogs");
        editor.Undo();
        QCOMPARE(editor.word(), u"dog"_s);
        QCOMPARE(editor.cell(7), Cell(Tile::Man));
        editor.Undo();
        QCOMPARE(editor.cell(7), Cell(Tile::Grass));
        editor.Undo();
        QCOMPARE(editor.word(), QString());
        QVERIFY(!editor.isModified());
        // Only the typing is redone; the man on cell 7 stays undone, so the level saved next holds
        // the word "dog" on a grass board.
        editor.Redo();
        QCOMPARE(editor.word(), u"dog"_s);

        // Typing after a save is a step of its own, so undo comes back to the saved word.
        dialogs_.saveAnswer = dir_->filePath("dog.bdt");
        // The save closes the typing run. "dogs" and "dogsy" then merge into one step, and one
        // Undo brings the saved word back unmodified.
        QVERIFY(files.SaveLevelFile());
        editor.setWord("dogs");
        editor.setWord("dogsy");
        editor.Undo();
        QCOMPARE(editor.word(), u"dog"_s);
        QVERIFY(!editor.isModified());
    }

    // The meaning comes from the word list of the level's folder and goes back into it with the
    // level, in the teacher's order and wording, typed and undone as the word is; the game reads
    // it from there.
    void aListsMeaningsComeAndGoThroughTheMeaning() {
        const QString list = dir_->filePath("words.txt");
        // The list has a heading line, then numbered lines of a word and an optional meaning. The
        // dog line has no meaning.
        QVERIFY(WriteBytes(list, "# 第一周\n1. cat 猫\n2. dog\n"));
        for (const char* word : {"cat", "dog", "sun"}) {
            QVERIFY(WriteBytes(dir_->filePath(u"%1.bdt"_s.arg(word)), LevelBytes("", word)));
        }
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QVERIFY(files.OpenLevelFile(dir_->filePath("cat.bdt")));
        QCOMPARE(editor.meaning(), u"猫"_s);
        QVERIFY(!editor.isModified());

        // Another word brings the list's meaning for it along, until a meaning is typed.
        editor.setWord("cats");
        QCOMPARE(editor.meaning(), QString());
        editor.setWord("dog");
        QCOMPARE(editor.meaning(), QString());
        editor.setWord("cat");
        QCOMPARE(editor.meaning(), u"猫"_s);
        // Typed meanings merge like typed words. From then on the typed meaning stays when the
        // word changes.
        for (const QString& typed : {u"小"_s, u"小猫"_s}) editor.setMeaning(typed);
        editor.setWord("cats");
        QCOMPARE(editor.meaning(), u"小猫"_s);
        // The first Undo takes back the word change and keeps the typed meaning. The second takes
        // back the typed meaning and restores 猫, which is exactly what was opened, so nothing is
        // modified.
        editor.Undo();
        QCOMPARE(editor.word(), u"cat"_s);
        QCOMPARE(editor.meaning(), u"小猫"_s);
        editor.Undo();
        QCOMPARE(editor.meaning(), u"猫"_s);
        QVERIFY(!editor.isModified());
        editor.setMeaning(u"小猫"_s);
        QVERIFY(editor.isModified());
        QVERIFY(files.Save());
        QVERIFY(!editor.isModified());

        // A word with no meaning gets one in its line; a word the list lacks gets a line.
        QVERIFY(files.OpenLevelFile(dir_->filePath("dog.bdt")));
        QCOMPARE(editor.meaning(), QString());
        editor.setMeaning(u"狗"_s);
        QVERIFY(files.Save());
        QVERIFY(files.OpenLevelFile(dir_->filePath("sun.bdt")));
        QVERIFY(files.Save());
        // The list keeps its heading and numbering and the cat line's meaning is replaced in
        // place. The dog line gains 狗. sun, saved without a meaning, gets a bare line appended.
        QCOMPARE(ReadBytes(list), "# 第一周\n1. cat 小猫\n2. dog 狗\nsun\n");
        // The list is looked up with the upper-cased word the level stores, and it still finds the
        // lower-case dog line.
        QCOMPARE(packmaker::ListMeaning(common::PathOf(dir_->filePath("dog.bdt")), "DOG"), "狗");

        // A folder without a list gets one for a meaning alone.
        const QString other = dir_->filePath("other");
        QVERIFY(QDir().mkdir(other));
        editor.NewLevel();
        editor.setWord("moon");
        dialogs_.saveAnswer = QDir(other).filePath("moon.bdt");
        QVERIFY(files.SaveLevelFile());
        // A save with no meaning creates no list in a folder that lacks one.
        QVERIFY(!QFileInfo::exists(QDir(other).filePath("words.txt")));
        editor.setMeaning(u"月亮"_s);
        QVERIFY(files.Save());
        // Only the word and meaning line is checked, at the end of the new list.
        QVERIFY(ReadBytes(QDir(other).filePath("words.txt")).endsWith("\nmoon 月亮\n"));
        QVERIFY(dialogs_.problems.isEmpty());

        // A list it cannot be put into: the level is saved all the same, the teacher told, and
        // the meaning stays a change to save.
        QVERIFY(WriteBytes(list, "cat 猫\n\xC3\n"));
        QVERIFY(files.OpenLevelFile(dir_->filePath("cat.bdt")));
        editor.setWord("kitten");
        editor.setMeaning(u"小猫"_s);
        QVERIFY(files.Save());
        QVERIFY(ReadBytes(dir_->filePath("cat.bdt")).endsWith("KITTEN"));
        QCOMPARE(ReadBytes(list), "cat 猫\n\xC3\n");
        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY2(dialogs_.problems[0].contains(u"不是文字"_s), qPrintable(dialogs_.problems[0]));
        QVERIFY(editor.isModified());
    }

    // Each row alters fox.bdt on disk after it was opened, then answers the "changed on disk"
    // question. Cancel keeps their file. Overwrite writes ours over it. Save As keeps theirs and
    // writes ours to elsewhere.bdt.
    void aSaveOverAFileChangedOnDiskAsksFirst_data() {
        QTest::addColumn<QString>("change");  // what happened to the open file since it was opened
        QTest::addColumn<int>("answer");      // to 文件已被修改: an OverwriteChoice
        QTest::addColumn<QString>("kept");    // what fox.bdt then holds: ours, theirs
        using Choice = editor::EditorDialogs::OverwriteChoice;
        QTest::newRow("unchanged: no question") << u""_s << int(Choice::Cancel) << u"ours"_s;
        QTest::newRow("touched, cancelled") << u"touched"_s << int(Choice::Cancel) << u"theirs"_s;
        QTest::newRow("grown, overwritten") << u"grown"_s << int(Choice::Overwrite) << u"ours"_s;
        QTest::newRow("replaced, saved as") << u"replaced"_s << int(Choice::SaveAs) << u"theirs"_s;
    }
    void aSaveOverAFileChangedOnDiskAsksFirst() {
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, kept);
        const QString fox = dir_->filePath("fox.bdt");
        QVERIFY(WriteBytes(fox, LevelBytes(kAllGrass, "FOX")));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QVERIFY(files.OpenLevelFile(fox));
        editor.PickTemplate(Tile::Man);
        editor.PaintCell(9);

        const std::filesystem::path path = common::PathOf(fox);
        QByteArray theirs = LevelBytes(With(kAllGrass, {{5, 'B'}}), "FOX");
        // Their bytes differ from the opened file only in the board, so the size stays equal.
        // Nudging the modification time forward 5 seconds makes the time the only clue.
        if (change == u"touched") {
            // Same size, same inode: only the time tells.
            QVERIFY(WriteBytes(fox, theirs));
            std::filesystem::last_write_time(
                path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
        } else if (change == u"grown") {
            // The word FOXES makes their file longer than the opened one.
            theirs = LevelBytes(kAllGrass, "FOXES");
            QVERIFY(WriteBytes(fox, theirs));
        } else if (change == u"replaced") {
            // The new file is written beside fox.bdt and renamed over it, so fox.bdt becomes a
            // different file under the same name.
            QVERIFY(WriteBytes(dir_->filePath("new.tmp"), theirs));
            std::filesystem::rename(common::PathOf(dir_->filePath("new.tmp")), path);
        }
        dialogs_.changedAnswer = editor::EditorDialogs::OverwriteChoice(answer);
        dialogs_.saveAnswer = dir_->filePath("elsewhere.bdt");
        const bool saved = files.Save();

        const QByteArray ours = LevelBytes(With(kAllGrass, {{9, 'M'}}), "FOX");
        // The question is asked only when the file changed, and it names the file.
        QCOMPARE(dialogs_.changedAsked.size(), change.isEmpty() ? 0 : 1);
        if (!change.isEmpty()) QVERIFY(dialogs_.changedAsked[0].contains(u"fox.bdt"_s));
        QCOMPARE(ReadBytes(fox), kept == u"ours" ? ours : theirs);
        const bool savedAs = answer == int(editor::EditorDialogs::OverwriteChoice::SaveAs);
        QCOMPARE(dialogs_.saveAsked, savedAs ? 1 : 0);
        if (savedAs) QCOMPARE(ReadBytes(dialogs_.saveAnswer), ours);
        // The command succeeds only when ours was written, either over fox.bdt or through Save As.
        // The modified flag follows the outcome.
        QCOMPARE(saved, kept == u"ours" || savedAs);
        QCOMPARE(editor.isModified(), !saved);
        // Once saved, the file is known again: the next save asks nothing.
        if (!saved) return;
        // After a successful save, the editor records the file's state on disk anew, so the
        // following Save must not ask again.
        editor.PaintCell(10);
        QVERIFY(files.Save());
        QCOMPARE(dialogs_.changedAsked.size(), change.isEmpty() ? 0 : 1);
    }

    void aReadOnlyFileIsNeverReplaced_data() {
        QTest::addColumn<bool>("saveAs");     // the Save As dialog names the read-only file, else
                                              // Ctrl+S saves over it
        QTest::addColumn<bool>("elsewhere");  // the answer to the read-only question
        QTest::newRow("ctrl+s, cancelled") << false << false;
        QTest::newRow("ctrl+s, saved elsewhere") << false << true;
        QTest::newRow("save as onto it, cancelled") << true << false;
        QTest::newRow("save as onto it, then elsewhere") << true << true;
    }
    // A read-only file must never be replaced. Ctrl+S is used on an opened file, or Save As is
    // answered with it. The read-only question is asked once. When elsewhere is true, the second
    // save dialog names copy.bdt. Otherwise the command fails and copy.bdt is never made.
    void aReadOnlyFileIsNeverReplaced() {
        QFETCH(bool, saveAs);
        QFETCH(bool, elsewhere);
        const QString locked = dir_->filePath("locked.bdt");
        const QByteArray before = LevelBytes(kAllGrass, "LOCKED");
        QVERIFY(WriteBytes(locked, before));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        // In the Ctrl+S rows the file is opened before its permissions drop, so the open itself
        // succeeds.
        if (!saveAs) QVERIFY(files.OpenLevelFile(locked));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther));
        editor.PickTemplate(Tile::Man);
        editor.PaintCell(9);
        // The Save As dialog answers the locked file first; asked again, a new name.
        struct PathAnswers : editor_test::FakeDialogs {
            // The base FakeDialogs call runs first, then firstAnswer replaces its answer only
            // while saveAsked is 1 and firstAnswer is set. Every later question gets saveAnswer.
            QString AskSavePath(const QString& folder, const QString& name) override {
                const QString answer = FakeDialogs::AskSavePath(folder, name);
                return saveAsked == 1 && firstAnswer.size() ? firstAnswer : answer;
            }
            QString firstAnswer;
        };
        PathAnswers answers;
        answers.readOnlyAnswer = elsewhere;
        answers.firstAnswer = saveAs ? locked : QString();
        answers.saveAnswer = dir_->filePath("copy.bdt");
        FileCommands asking(editor, answers);
        const bool saved = saveAs ? asking.SaveLevelFile() : asking.Save();

        QCOMPARE(ReadBytes(locked), before);
        QCOMPARE(answers.readOnlyAsked.size(), 1);
        QVERIFY(answers.readOnlyAsked[0].contains(u"locked.bdt"_s));
        QCOMPARE(saved, elsewhere);
        QCOMPARE(QFileInfo::exists(answers.saveAnswer), elsewhere);
    }

    // Opening second.bdt clears the history built on first.bdt: the painted diamond and the typed
    // word are no longer undoable.
    void anOpenedFileStartsAFreshHistory() {
        const QString first = dir_->filePath("first.bdt");
        const QString second = dir_->filePath("second.bdt");
        QVERIFY(WriteBytes(first, LevelBytes(With(kAllGrass, {{1, 'M'}}), "ONE")));
        QVERIFY(WriteBytes(second, LevelBytes(QByteArray(level::kCellCount, ' '), "TWO")));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QVERIFY(files.OpenLevelFile(first));
        editor.PickTemplate(Tile::Diamond);
        editor.PaintCell(2);
        editor.setWord("ones");
        QVERIFY(files.OpenLevelFile(second));
        QVERIFY(!editor.history().canUndo());

        // Undo never brings back another file, nor the board it had.
        editor.Undo();
        QCOMPARE(BoardCodes(editor), QByteArray(level::kCellCount, ' '));
        QCOMPARE(editor.word(), u"TWO"_s);
        QCOMPARE(editor.levelPath()->string(), second.toStdString());
        QVERIFY(!editor.isModified());
    }

    // The steps run in order against a fresh editor. Modified compares the level with its state at
    // the last open or save; it is not a count of edits. So "wW" and "pu" end unmodified, while
    // "psu" ends modified.
    void changesAreTrackedFromTheLastOpenOrSave_data() {
        QTest::addColumn<QString>("steps");  // p paint, w change the word, W change it back,
                                             // s save, u undo, r redo, n new level
        QTest::addColumn<bool>("modified");
        QTest::newRow("painted") << u"p"_s << true;
        QTest::newRow("word changed") << u"w"_s << true;
        QTest::newRow("word changed back") << u"wW"_s << false;
        QTest::newRow("saved") << u"pws"_s << false;
        QTest::newRow("painting undone") << u"pu"_s << false;
        QTest::newRow("saved, then undone") << u"psu"_s << true;
        QTest::newRow("saved, undone, redone") << u"psur"_s << false;
        // Painting after the undo discards the step that could have been redone. The trailing redo
        // does nothing, and the level stays modified.
        QTest::newRow("undone, then painted anew") << u"psupr"_s << true;
        QTest::newRow("typing undone") << u"wu"_s << false;
        QTest::newRow("painted, typed, both undone") << u"pwuu"_s << false;
        // NewLevel is an undoable step. Two undos reach the untouched start-up level, but one undo
        // returns to the painted one.
        QTest::newRow("new level undone back to the start") << u"pnuu"_s << false;
        QTest::newRow("new level undone once") << u"pnu"_s << true;
    }
    void changesAreTrackedFromTheLastOpenOrSave() {
        QFETCH(QString, steps);
        QFETCH(bool, modified);
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        dialogs_.saveAnswer = dir_->filePath("tracked.bdt");
        int painted = 0;
        for (const QChar step : steps) {
            switch (step.toLatin1()) {
                case 'p':
                    editor.PickTemplate(Tile::Boulder);
                    // Each paint goes to the next cell, 1, 2 and so on, with a boulder on grass,
                    // so every paint is a real change.
                    editor.PaintCell(++painted);
                    break;
                case 'w': editor.setWord("new"); break;
                case 'W': editor.setWord(""); break;
                case 's': QVERIFY(files.SaveLevelFile()); break;
                case 'u': editor.Undo(); break;
                case 'r': editor.Redo(); break;
                case 'n': editor.NewLevel(); break;
            }
        }
        QCOMPARE(editor.isModified(), modified);
    }

    // Steps before the Ctrl+S decide whether the level has a file. "os" moves the file to
    // named.bdt, so Ctrl+S writes there without asking. "on" drops the file, so Ctrl+S asks.
    void ctrlSSavesInPlaceOnceTheLevelHasAFile_data() {
        QTest::addColumn<QString>("before");   // o open a file, s save through the dialog, n new
        QTest::addColumn<int>("asked");        // save dialogs shown, the Ctrl+S included
        QTest::addColumn<QString>("written");  // the file the Ctrl+S wrote
        QTest::newRow("no file: asks for a name") << u""_s << 1 << u"named.bdt"_s;
        QTest::newRow("an opened file") << u"o"_s << 0 << u"opened.bdt"_s;
        QTest::newRow("a file saved once") << u"s"_s << 1 << u"named.bdt"_s;
        QTest::newRow("opened, then saved elsewhere") << u"os"_s << 1 << u"named.bdt"_s;
        QTest::newRow("a new level after a file") << u"on"_s << 1 << u"named.bdt"_s;
    }
    void ctrlSSavesInPlaceOnceTheLevelHasAFile() {
        QFETCH(QString, before);
        QFETCH(int, asked);
        QFETCH(QString, written);
        const QString opened = dir_->filePath("opened.bdt");
        QVERIFY(WriteBytes(opened, LevelBytes(kAllGrass, "OLD")));
        dialogs_.saveAnswer = dir_->filePath("named.bdt");
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        for (const QChar step : before) {
            if (step == 'o') QVERIFY(files.OpenLevelFile(opened));
            if (step == 's') QVERIFY(files.SaveLevelFile());
            if (step == 'n') editor.NewLevel();
        }
        editor.PickTemplate(Tile::Man);
        editor.PaintCell(3);
        editor.setWord("new");

        // Save is the Ctrl+S command; it asks for a name only when the level has no file.
        QVERIFY(files.Save());
        QCOMPARE(dialogs_.saveAsked, asked);
        QCOMPARE(ReadBytes(dir_->filePath(written)),
                 LevelBytes(With(kAllGrass, {{3, 'M'}}), "NEW"));
        // The written file becomes the level's file, and the editor is left unmodified.
        QCOMPARE(*editor.levelPath(), common::PathOf(dir_->filePath(written)));
        QVERIFY(!editor.isModified());
        QVERIFY(dialogs_.problems.isEmpty());
    }

    // The open and save dialogs start at the open file's folder. With no file, they start at the
    // last folder set. With neither, they start at the program folder. fileUsed records each file
    // actually opened or saved.
    void dialogsStartAtTheOpenFileOrTheLastFolder() {
        QVERIFY(QDir(dir_->path()).mkdir("last"));
        QVERIFY(QDir(dir_->path()).mkdir("open"));
        const QString opened = dir_->filePath("open/fox.bdt");
        QVERIFY(WriteBytes(opened, LevelBytes(kAllGrass, "FOX")));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        std::vector<std::filesystem::path> used;
        connect(&files, &FileCommands::fileUsed, [&](const auto& file) { used.push_back(file); });

        // Nothing used yet: the user's level folder, or here the test's program folder.
        files.OpenLevelFile();
        QCOMPARE(dialogs_.openFolder, QCoreApplication::applicationDirPath());
        files.setLastFolder(dir_->filePath("last"));
        files.SaveLevelFile();
        QCOMPARE(dialogs_.saveFolder, dir_->filePath("last"));
        // Without a file the save dialog gets no name to fill in.
        QCOMPARE(dialogs_.saveName, QString());

        // Save As starts at the open file, with its name filled in.
        QVERIFY(files.OpenLevelFile(opened));
        files.SaveLevelFile();
        QCOMPARE(dialogs_.saveFolder, dir_->filePath("open"));
        QCOMPARE(dialogs_.saveName, u"fox.bdt"_s);
        files.OpenLevelFile();
        QCOMPARE(dialogs_.openFolder, dir_->filePath("open"));
        // Only the successful open emitted fileUsed. The cancelled opens and saves and
        // setLastFolder emitted nothing.
        QCOMPARE(used, std::vector{common::PathOf(opened)});
    }

    // NewLevel gives back the start-up level, forgetting the file, but it is undoable. One Undo
    // restores the opened board with its unsaved diamond, the file path and the modified state.
    void aNewLevelIsTheStartUpLevelAndCanBeUndone() {
        const QString path = dir_->filePath("kept.bdt");
        QVERIFY(WriteBytes(path, LevelBytes(With(kAllGrass, {{1, 'M'}}), "KEPT")));
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        QVERIFY(files.OpenLevelFile(path));
        editor.PickTemplate(Tile::Diamond);
        editor.PaintCell(2);

        editor.NewLevel();
        QCOMPARE(BoardCodes(editor), kAllGrass);
        QVERIFY(editor.word().isEmpty());
        QVERIFY(!editor.hasLevelFile());
        QVERIFY(!editor.isModified());
        // The palette keeps its choice.
        QCOMPARE(editor.choice(), std::optional<Cell>(Tile::Diamond));

        editor.Undo();
        QCOMPARE(BoardCodes(editor), With(kAllGrass, {{1, 'M'}, {2, 'D'}}));
        QCOMPARE(*editor.levelPath(), common::PathOf(path));
        QVERIFY(editor.isModified());
    }

    void savingStartsInAFolderTheUserCanWrite() {
        // An existing folder is returned as it is.
        QCOMPARE(editor::SaveFolder(dir_->path()), dir_->path());

        const QString user = common::UserLevelFolder();
        QVERIFY(user.endsWith(u"/plinkard/levels"_s));
        // The user folder is deleted first, so the next call has to create it.
        QDir(user).removeRecursively();
        // A missing folder falls back to the user level folder, which SaveFolder creates.
        QCOMPARE(editor::SaveFolder(dir_->filePath("not-installed")), user);
        QVERIFY(QFileInfo(user).isDir());

        // With no file and no folder used before, the editor asks in one of them: here, the test's
        // own program folder.
        LevelEditor editor;
        FileCommands files(editor, dialogs_);
        files.SaveLevelFile();
        // With no file and no last folder, the first save dialog starts in the program folder.
        QCOMPARE(dialogs_.saveFolder, QCoreApplication::applicationDirPath());
    }

  private:
    // A fresh folder for every test function and data row.
    std::optional<QTemporaryDir> dir_;
    // This holds the dialog answers and records the questions for the editor built in each test;
    // init resets it.
    FakeDialogs dialogs_;
};

// This gives a main that runs the tests with a QCoreApplication and no GUI. The moc include after
// it is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(LevelEditorTest)
#include "test_level_editor.moc"
