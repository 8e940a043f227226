// The editor's rules without widgets: picking and painting, opening and saving level files.
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "editor/level_editor.h"
#include "tests/editor/editor_test_support.h"

using editor::LevelEditor;
using editor::Picture;
using editor_test::BoardCodes;
using editor_test::FakeDialogs;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::Record;
using editor_test::WriteBytes;

using namespace Qt::StringLiterals;

namespace {

Picture PictureOfCode(char code) {
    return editor::PictureOf(*level::TileFromCode(static_cast<std::uint8_t>(code)));
}

const QByteArray kAllGrass(level::kCellCount, '-');

// Every tile code, letter places included, spread over the whole board.
QByteArray MixedCodes() {
    const QByteArray codes = "-BMDPabcdefghijklmnopqrstuvwxyz";
    QByteArray board;
    for (int c = 1; c <= level::kCellCount; ++c) board.append(codes.at((c * 7) % codes.size()));
    return board;
}

}  // namespace

class LevelEditorTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        dialogs_ = FakeDialogs();
    }

    void startsAsAnEmptyMeadow() {
        LevelEditor editor(dialogs_);
        QCOMPARE(BoardCodes(editor), kAllGrass);
        QCOMPARE(editor.paletteChoice(), std::string());
        QCOMPARE(editor.chosenLetter(), 0);
        QVERIFY(editor.word().isEmpty());
        QVERIFY(!editor.hasLevelFile());
    }

    void paintsTheLastPickedTemplate_data() {
        QTest::addColumn<QByteArray>("picks");  // tile codes of the templates clicked, in order
        QTest::addColumn<QList<int>>("cells");  // then these cells are clicked
        QTest::addColumn<char>("painted");      // what each of those cells shows afterwards
        QTest::addColumn<QByteArray>("choice");
        QTest::addColumn<int>("letter");

        QTest::newRow("nothing chosen") << QByteArray() << QList<int>{1, 240} << '-' << ""_ba << 0;
        QTest::newRow("letter c") << "c"_ba << QList<int>{1} << 'c' << "ABC"_ba << 3;
        QTest::newRow("two men") << "M"_ba << QList<int>{5, 6} << 'M' << "Man"_ba << 0;
        QTest::newRow("boulder") << "B"_ba << QList<int>{20, 21} << 'B' << "Boulder"_ba << 0;
        QTest::newRow("diamond") << "D"_ba << QList<int>{221} << 'D' << "Diamond"_ba << 0;
        QTest::newRow("grass on grass") << "-"_ba << QList<int>{7} << '-' << "Grass"_ba << 0;
        QTest::newRow("later pick wins") << "zD"_ba << QList<int>{9} << 'D' << "Diamond"_ba << 26;
        QTest::newRow("letter after letter") << "ax"_ba << QList<int>{9} << 'x' << "ABC"_ba << 24;
        QTest::newRow("letter place is no pick")
            << "BP"_ba << QList<int>{3} << 'B' << "Boulder"_ba << 0;
        QTest::newRow("off the board") << "B"_ba << QList<int>{0, 241} << '-' << "Boulder"_ba << 0;
    }
    void paintsTheLastPickedTemplate() {
        QFETCH(QByteArray, picks);
        QFETCH(QList<int>, cells);
        QFETCH(char, painted);
        QFETCH(QByteArray, choice);
        QFETCH(int, letter);

        LevelEditor editor(dialogs_);
        for (char code : picks) editor.PickTemplate(PictureOfCode(code));
        for (int cell : cells) editor.PaintCell(cell);

        QByteArray expected = kAllGrass;
        for (int cell : cells) {
            if (level::IsOnBoard(cell)) expected[cell - 1] = painted;
        }
        QCOMPARE(BoardCodes(editor), expected);
        QCOMPARE(QByteArray::fromStdString(editor.paletteChoice()), choice);
        QCOMPARE(editor.chosenLetter(), letter);
    }

    void savesTheBoardAndTheUpperCasedWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");

        QTest::newRow("cat") << u"cat"_s << "CAT"_ba;
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("blank, digit, mixed case") << u"Big 2"_s << "BIG 2"_ba;
        QTest::newRow("latin-1 letters") << QString::fromUtf8("café") << "CAF\xC9"_ba;
        // Their capitals lie outside Latin-1 or span two letters: kept as typed, one byte each.
        QTest::newRow("no single-byte capital") << QString::fromUtf8("ßÿµ") << "\xDF\xFF\xB5"_ba;
        QTest::newRow("longest") << QString(255, 'q') << QByteArray(255, 'Q');
    }
    void savesTheBoardAndTheUpperCasedWord() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);

        LevelEditor editor(dialogs_);
        const QByteArray codes = MixedCodes();
        for (int c = 1; c <= level::kCellCount; ++c)
            editor.SetPicture(c, PictureOfCode(codes[c - 1]));
        editor.setWord(typed);
        dialogs_.saveAnswer = dir_->filePath("new.bdt");
        editor.SaveLevelFile();

        QVERIFY(dialogs_.problems.isEmpty());
        QCOMPARE(ReadBytes(dialogs_.saveAnswer), LevelBytes(codes, stored));
        QCOMPARE(editor.word(), typed);
        QVERIFY(editor.hasLevelFile());
    }

    void catIsStoredInRecords300To304() {
        LevelEditor editor(dialogs_);
        editor.setWord("cat");
        dialogs_.saveAnswer = dir_->filePath("cat.bdt");
        editor.SaveLevelFile();

        const QByteArray bytes = ReadBytes(dialogs_.saveAnswer);
        QCOMPARE(bytes.size(), 304);
        QCOMPARE(Record(bytes, 300), '\x03');
        QCOMPARE(bytes.mid(301, 3), "CAT"_ba);
        QCOMPARE(editor.word(), QString("cat"));
    }

    void aSaveReplacesTheWholeFile() {
        const QString path = dir_->filePath("over.bdt");
        QByteArray old = LevelBytes(QByteArray(level::kCellCount, 'B'), "ELEPHANT");
        old[250] = 'k';
        old[300] = 'r';
        QVERIFY(WriteBytes(path, old));

        LevelEditor editor(dialogs_);
        editor.setWord("cat");
        dialogs_.saveAnswer = path;
        editor.SaveLevelFile();

        // Nothing of the old level survives, not even past the new word's end.
        QCOMPARE(ReadBytes(path), LevelBytes(kAllGrass, "CAT"));
    }

    void opensTilesAndWordAsStored_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codes");  // the board after opening over a board of boulders
        QTest::addColumn<QString>("word");

        const QByteArray boulders(level::kCellCount, 'B');
        QByteArray lowerX = MixedCodes();
        lowerX[4] = 'x';
        QByteArray upperX = lowerX;
        upperX[4] = 'X';
        QByteArray expectUpperX = lowerX;
        expectUpperX[4] = 'B';
        QByteArray blanks = boulders;
        blanks.replace(0, 4, " 0Z\xE9");

        QTest::newRow("letter x in record 5") << LevelBytes(lowerX, "FOX") << lowerX << u"FOX"_s;
        QTest::newRow("upper-case X matches nothing")
            << LevelBytes(upperX, "FOX") << expectUpperX << u"FOX"_s;
        QTest::newRow("codes of no tile") << LevelBytes(blanks, "") << boulders << QString();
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
        LevelEditor editor(dialogs_);
        PaintEverything(editor, 'B');
        editor.setWord("before");
        dialogs_.openAnswer = path;
        editor.OpenLevelFile();

        QVERIFY(dialogs_.problems.isEmpty());
        QCOMPARE(BoardCodes(editor), codes);
        QCOMPARE(editor.word(), word);
        QVERIFY(editor.hasLevelFile());
        QCOMPARE(ReadBytes(path), bytes);
    }

    void savedLevelsOpenAsTheyWere() {
        LevelEditor first(dialogs_);
        dialogs_.openAnswer = dir_->filePath("source.bdt");
        QVERIFY(WriteBytes(dialogs_.openAnswer, LevelBytes(MixedCodes(), "PLACES")));
        first.OpenLevelFile();
        first.PickTemplate(editor::LetterPicture(2));
        first.PaintCell(5);  // a letter place read from the file, painted over
        first.setWord("round trip");
        dialogs_.saveAnswer = dir_->filePath("copy.bdt");
        first.SaveLevelFile();

        LevelEditor second(dialogs_);
        dialogs_.openAnswer = dialogs_.saveAnswer;
        second.OpenLevelFile();
        QByteArray expected = MixedCodes();
        expected[4] = 'b';
        QVERIFY(expected.count('P') > 1);
        QCOMPARE(BoardCodes(second), expected);
        QCOMPARE(second.word(), QString("ROUND TRIP"));
    }

    void cancellingChangesNothing_data() {
        QTest::addColumn<bool>("saving");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }
    void cancellingChangesNothing() {
        QFETCH(bool, saving);
        LevelEditor editor(dialogs_);
        dialogs_.saveAnswer = dir_->filePath("earlier.bdt");
        editor.PickTemplate(Picture::Man);
        editor.PaintCell(30);
        editor.setWord("stay");
        editor.SaveLevelFile();
        QVERIFY(editor.hasLevelFile());
        const QByteArray before = ReadBytes(dialogs_.saveAnswer);

        dialogs_.openAnswer.clear();
        dialogs_.saveAnswer.clear();
        editor.PickTemplate(Picture::Boulder);
        editor.PaintCell(31);
        saving ? editor.SaveLevelFile() : editor.OpenLevelFile();

        QCOMPARE(dialogs_.openAsked + dialogs_.saveAsked, 2);
        QVERIFY(!editor.hasLevelFile());
        QCOMPARE(editor.picture(30), Picture::Man);
        QCOMPARE(editor.picture(31), Picture::Boulder);
        QCOMPARE(editor.word(), QString("stay"));
        QCOMPARE(ReadBytes(dir_->filePath("earlier.bdt")), before);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files).size(), 1);
    }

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

        LevelEditor editor(dialogs_);
        editor.setWord(word);
        dialogs_.saveAnswer = path;
        editor.SaveLevelFile();

        QCOMPARE(dialogs_.problems.size(), 1);
        QCOMPARE(dialogs_.saveAsked, 0);
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(editor.word(), word);
        QVERIFY(!editor.hasLevelFile());
    }

    void fileFailuresAreReportedAndChangeNothing_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("path");  // "DIR/" stands for this test's own folder

        QTest::newRow("open a folder") << false << u"DIR/"_s;
        QTest::newRow("open in a missing folder") << false << u"DIR/missing/level.bdt"_s;
        QTest::newRow("open a pipe") << false << u"DIR/pipe"_s;
        QTest::newRow("open a missing name") << false << u"DIR/fresh"_s;
        QTest::newRow("open an empty file") << false << u"DIR/empty.bdt"_s;
        QTest::newRow("open a file cut short in its word") << false << u"DIR/cut.bdt"_s;
        QTest::newRow("save to a folder") << true << u"DIR/"_s;
        QTest::newRow("save in a missing folder") << true << u"DIR/missing/level.bdt"_s;
        QTest::newRow("save to a full disk") << true << u"/dev/full"_s;
        QTest::newRow("save to a read-only file") << true << u"DIR/locked.bdt"_s;
    }
    void fileFailuresAreReportedAndChangeNothing() {
        QFETCH(bool, saving);
        QFETCH(QString, path);
        path.replace("DIR/", dir_->path() + '/');
        QVERIFY(mkfifo(QFile::encodeName(dir_->filePath("pipe")).constData(), 0600) == 0);
        const QString locked = dir_->filePath("locked.bdt");
        QVERIFY(WriteBytes(locked, LevelBytes(kAllGrass, "LOCKED")));
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(WriteBytes(dir_->filePath("empty.bdt"), QByteArray()));
        QVERIFY(WriteBytes(dir_->filePath("cut.bdt"), LevelBytes(kAllGrass, "HORSE").left(303)));
        if (path == locked && geteuid() == 0) QSKIP("file permissions do not bind root");

        LevelEditor editor(dialogs_);
        editor.PickTemplate(editor::LetterPicture(7));
        editor.PaintCell(12);
        editor.setWord("as it was");
        dialogs_.openAnswer = dialogs_.saveAnswer = path;
        saving ? editor.SaveLevelFile() : editor.OpenLevelFile();

        QCOMPARE(dialogs_.problems.size(), 1);
        QVERIFY2(dialogs_.problems[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(dialogs_.problems[0]));
        QVERIFY(!editor.hasLevelFile());
        QByteArray expected = kAllGrass;
        expected[11] = 'g';
        QCOMPARE(BoardCodes(editor), expected);
        QCOMPARE(editor.word(), QString("as it was"));
        QCOMPARE(ReadBytes(locked), LevelBytes(kAllGrass, "LOCKED"));
        QVERIFY(!QFileInfo::exists(dir_->filePath("missing")));
        QVERIFY(!QFileInfo::exists(dir_->filePath("fresh")));
    }

  private:
    static void PaintEverything(LevelEditor& editor, char code) {
        editor.PickTemplate(PictureOfCode(code));
        for (int c = 1; c <= level::kCellCount; ++c) editor.PaintCell(c);
    }

    // A fresh folder for every test function and data row.
    std::optional<QTemporaryDir> dir_;
    FakeDialogs dialogs_;
};

QTEST_GUILESS_MAIN(LevelEditorTest)
#include "test_level_editor.moc"
