// Levels saved by the editor, as the game reads them: loaded by levelsim, re-read by a game session
// that holds the same file open, and handed to a game the editor starts.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "editor/file_commands.h"
#include "editor/game_launcher.h"
#include "editor/level_editor.h"
#include "game/rules/board_text.h"
#include "game/rules/game_state.h"
#include "game/rules/headless.h"
#include "game/session/session.h"
#include "tests/editor/editor_test_support.h"

using editor::Cell;
using editor::LevelEditor;
using editor_test::BoardCodes;
using editor_test::FakeDialogs;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::WriteBytes;
using level::Tile;

namespace {

// The board as the game prints it: twelve lines of twenty codes.
QByteArray AsLines(const QByteArray& codes) {
    QByteArray text;
    for (int row = 0; row < level::kRows; ++row) {
        text += codes.mid(row * level::kColumns, level::kColumns) + '\n';
    }
    return text;
}

// A template must be picked before painting. Cells are numbered from 1.
void Paint(LevelEditor& editor, Cell cell, std::initializer_list<int> cells) {
    editor.PickTemplate(cell);
    for (int cell : cells) editor.PaintCell(cell);
}

}  // namespace

class GameInteropTest : public QObject {
    Q_OBJECT

  private slots:
    // Cells 61 to 64 get letter tiles 23, 15, 18 and 4, and the word is set as "word". The game's
    // caption must show it as WORD. The letter places at indices 200 and 201 survive from the
    // opened file.
    void levelsimLoadsTheSavedBoardAndWord() {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        // A letter place can only come from a file, so start from one that holds some.
        QByteArray places(level::kCellCount, '-');
        places[200] = places[201] = 'P';
        dialogs.openAnswer = dir.filePath("places.bdt");
        QVERIFY(WriteBytes(dialogs.openAnswer, LevelBytes(places, "")));
        LevelEditor editor;
        editor::FileCommands files(editor, dialogs);
        files.OpenLevelFile();
        Paint(editor, Tile::Man, {45});
        Paint(editor, Tile::Boulder, {1, 20, 240});
        Paint(editor, Tile::Diamond, {100});
        Paint(editor, level::LetterTile(23), {61});
        Paint(editor, level::LetterTile(15), {62});
        Paint(editor, level::LetterTile(18), {63});
        Paint(editor, level::LetterTile(4), {64});
        editor.setWord("word");
        dialogs.saveAnswer = dir.filePath("saved.bdt");
        files.SaveLevelFile();
        QVERIFY(dialogs.problems.isEmpty());

        QProcess levelsim;
        // levelsim gets the saved file as its only argument and must exit with code 0. Its output
        // starts with the board lines.
        levelsim.start(LEVELSIM_PATH, {dialogs.saveAnswer});
        QVERIFY(levelsim.waitForFinished());
        QCOMPARE(levelsim.exitCode(), 0);
        const QByteArray output = levelsim.readAllStandardOutput();
        QCOMPARE(output.left(level::kRows * (level::kColumns + 1)), AsLines(BoardCodes(editor)));
        QVERIFY2(output.contains("\ncaption: 本次目标单词：WORD\n"), output.constData());
    }

    // The session keeps the board it read at Start. Each CheckSpelling reads the word again from
    // the file.
    void savingOverTheGamesLevelChangesItsWordNotItsBoard() {
        QTemporaryDir dir;
        FakeDialogs dialogs;
        dialogs.saveAnswer = dir.filePath("shared.bdt");
        LevelEditor editor;
        editor::FileCommands files(editor, dialogs);
        Paint(editor, level::LetterTile(3), {1});
        Paint(editor, level::LetterTile(1), {2});
        Paint(editor, level::LetterTile(20), {3});
        editor.setWord("cat");
        files.SaveLevelFile();

        rules::SilentCues cues;
        session::Session game(cues, dir.path().toStdString());
        QCOMPARE(game.Start(dialogs.saveAnswer.toStdString()).kind,
                 session::LoadOutcome::Kind::Loaded);
        const std::string boardBefore = rules::BoardText(game.state());
        game.CheckSpelling();
        QCOMPARE(game.state().banner(), rules::Banner::Right);

        // The editor rewrites the file the game still holds open: a new board and a new word.
        Paint(editor, Tile::Boulder, {1, 2, 3});
        editor.setWord("act");
        files.SaveLevelFile();
        game.CheckSpelling();
        QCOMPARE(game.state().banner(), rules::Banner::Wrong);
        QCOMPARE(rules::BoardText(game.state()), boardBefore);

        editor.setWord("CAT");
        files.SaveLevelFile();
        game.CheckSpelling();
        QCOMPARE(game.state().banner(), rules::Banner::Right);
        QVERIFY(dialogs.problems.isEmpty());
    }

    void theGameGetsTheLevelByteForByteAndIsSeenToEnd() {
        QTemporaryDir dir;
        // A stand-in game that keeps what it was given and ends.
        const QString game = dir.filePath("game");
        QVERIFY(WriteBytes(game,
                           "#!/bin/sh\nprintf '%s' \"$1\" >\"$0.name\"\ncp \"$1\" \"$0.level\"\n"));
        // The script needs execute permission before the launcher can run it.
        QVERIFY(QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner));
        // The level name is built from raw bytes, so the test checks that the launcher passes the
        // native path bytes through unchanged.
        const std::filesystem::path level = common::PathOf(dir.path()) / "\xFF\xFE.bdt";
        const QByteArray bytes = LevelBytes(QByteArray(level::kCellCount, '-'), "GO");
        QVERIFY(WriteBytes(level, bytes));

        editor::DetachedGameLauncher launcher;
        bool ended = false;
        // The callback runs only when the game process ends. QTRY_VERIFY keeps the event loop
        // running until that happens.
        QVERIFY(launcher.Launch(game, level, [&] { ended = true; }));
        QTRY_VERIFY(ended);
        QCOMPARE(ReadBytes(game + ".name"), QByteArray::fromStdString(level.native()));
        QCOMPARE(ReadBytes(game + ".level"), bytes);
        std::filesystem::remove(level);

        // Launch returns false when the game program does not exist. The level was already
        // removed, so that file is missing here too.
        QVERIFY(!launcher.Launch(dir.filePath("no-game"), level, [] {}));
    }
};

QTEST_GUILESS_MAIN(GameInteropTest)
#include "test_game_interop.moc"
