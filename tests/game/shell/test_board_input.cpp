// The game played without the arrow keys: clicks, taps and swipes on the board, and Enter and
// Space for the check.
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "common/file_names.h"
#include "common/state_folders.h"
#include "game/shell/board_view.h"
#include "game/shell/game_window.h"
#include "shell_fixture.h"

using rules::Picture;

namespace {

const std::string kGrass(20, '-');

// Rows given by number; the rest grass.
std::vector<std::string> Level(std::initializer_list<std::pair<int, std::string>> rows) {
    // Twelve rows of grass; a row number given twice keeps its last text.
    std::vector<std::string> level(12, kGrass);
    for (const auto& [row, text] : rows) level[row] = text;
    return level;
}

}  // namespace

class TestBoardInput : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aClickBesideTheManIsThatArrow_data();
    void aClickBesideTheManIsThatArrow();
    void aClickOnTheManOrOffHisLinesDoesNothing();
    void aFarClickWalksAndStopsBeforeABoulder();
    void aSwipeIsAnArrowAndATapAClick();
    void enterAndSpaceCheckTheWord();

  private:
    // Writes level1.bdt into this test's folder, builds the window over that folder, and finds the
    // board by its object name; the word is CAT unless given.
    void MakeWindow(const std::vector<std::string>& rows, const std::string& word = "CAT");
    // Taking the centre at the board's current scale keeps each click on the cell it names,
    // whatever size the board is drawn at.
    QPoint CentreOf(int cell) const { return CellRect(cell, board_->scale()).center(); }
    // Gives null when the window has no timer of that name.
    QTimer* Timer(const char* name) const {
        return window_->findChild<QTimer*>(QString::fromLatin1(name));
    }

    // Holds the temporary HOME for the whole run, so it has to outlive every window.
    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> folder_;
    shell_test::RecordingCues cues_;
    shell_test::FakeDesktop desktop_;
    // Declared after the cues and the desktop the window refers to, so it is destroyed before
    // them.
    std::unique_ptr<shell::GameWindow> window_;
    shell::BoardView* board_ = nullptr;
};

// With HOME in a temporary folder and QStandardPaths in test mode, the settings the window reads
// and writes stay out of the real user's files.
void TestBoardInput::initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
}

// Deleting the settings file and making a new level folder means no test starts from what an
// earlier one saved or wrote.
void TestBoardInput::init() {
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
    folder_ = std::make_unique<QTemporaryDir>();
    cues_ = {};
}

// The window goes before the folder it reads its levels from.
void TestBoardInput::cleanup() {
    window_.reset();
    folder_.reset();
}

void TestBoardInput::MakeWindow(const std::vector<std::string>& rows, const std::string& word) {
    shell_test::WriteLevel(folder_->filePath("level1.bdt"), rows, word);
    window_ = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_);
    window_->ShowAsLeft(false);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    board_ = window_->findChild<shell::BoardView*>(QStringLiteral("Image1"));
}

// Rows are the level and clicked is the cell pressed; the last two columns follow one cell. In
// "push a boulder to the left", row 2 has the boulder at 45 and the man at 46, so a press on 45
// moves him to 45 and the boulder to 44; in the edge case the man at 19 presses on the boulder at
// 20, which has no cell beyond it, so neither moves.
void TestBoardInput::aClickBesideTheManIsThatArrow_data() {
    QTest::addColumn<std::vector<std::string>>("rows");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<Picture>("pressed");  // the man's picture while the button is down
    QTest::addColumn<int>("manEnds");
    QTest::addColumn<int>("watched");  // a cell the move changes, or keeps
    QTest::addColumn<Picture>("watchedEnds");

    QTest::newRow("dig the grass on the right") << Level({{2, "-----M--------------"}}) << 47
                                                << Picture::GoRight << 47 << 46 << Picture::Empty;
    QTest::newRow("push a boulder to the left")
        << Level({{2, "---.BM--------------"}}) << 45 << Picture::PushLeft << 45 << 44
        << Picture::Boulder;
    QTest::newRow("walk down into an empty cell")
        << Level({{2, "-----M--------------"}, {3, "-----.--------------"}}) << 66
        << Picture::ManStart << 66 << 46 << Picture::Empty;
    QTest::newRow("a push refused at the board's edge")
        << Level({{0, "------------------MB"}}) << 20 << Picture::PushRight << 19 << 20
        << Picture::Boulder;
    QTest::newRow("a letter above blocks the way up")
        << Level({{1, "-----c--------------"}, {2, "-----M--------------"}}) << 26
        << Picture::ManStart << 46 << 26 << rules::LetterPicture(3);
}

void TestBoardInput::aClickBesideTheManIsThatArrow() {
    QFETCH(std::vector<std::string>, rows);
    QFETCH(int, clicked);
    QFETCH(Picture, pressed);
    QFETCH(int, manEnds);
    QFETCH(int, watched);
    QFETCH(Picture, watchedEnds);
    MakeWindow(rows);
    const rules::GameState& state = window_->state();

    // The move happens on the press, not the click, just as a key acts when pressed.
    QTest::mousePress(board_, Qt::LeftButton, {}, CentreOf(clicked));
    QCOMPARE(state.manCell(), manEnds);
    QCOMPARE(state.currentManPicture(), pressed);
    QCOMPARE(state.picture(watched), watchedEnds);
    // Held like a key: the timers run while the button is down, and letting go stands him up.
    QVERIFY(Timer("Timer1")->isActive());
    QTest::mouseRelease(board_, Qt::LeftButton, {}, CentreOf(clicked));
    QCOMPARE(state.currentManPicture(), Picture::Normal);
    QCOMPARE(state.picture(manEnds), Picture::Normal);
    // A move that took a step can be taken back like a key's.
    QCOMPARE(window_->session().canUndo(), manEnds != 46 && manEnds != 19);
}

void TestBoardInput::aClickOnTheManOrOffHisLinesDoesNothing() {
    MakeWindow(Level({{2, "-----M.............."}}));
    const rules::GameState::Snapshot before = window_->state().snapshot();
    // The man, a cell beside him on a slant, a far cell off his lines, the caption in the top bar.
    const QPoint caption = window_->findChild<QWidget*>(QStringLiteral("lblMakeThisWord"))
                               ->geometry()
                               .translated(window_->findChild<QWidget*>("picTop")->pos())
                               .center();
    // 67 is on a slant below and right of 46, and 200 is at the end of row 9; a snapshot
    // comparison checks that no part of the state changed.
    for (const QPoint at : {CentreOf(46), CentreOf(67), CentreOf(200), caption}) {
        QTest::mouseClick(board_, Qt::LeftButton, {}, at);
        QCOMPARE(window_->state().snapshot(), before);
    }
}

void TestBoardInput::aFarClickWalksAndStopsBeforeABoulder() {
    MakeWindow(Level({{2, "-----M....B........."}}));
    const rules::GameState& state = window_->state();
    QVERIFY(!Timer("Timer1")->isActive());  // nothing can move: the timers sleep

    // Row 2 has empty ground from 47 to 50 and a boulder at 51, so a click on 55 should walk four
    // steps and stop before the boulder.
    QTest::mouseClick(board_, Qt::LeftButton, {}, CentreOf(55));
    // The first step at once, and the timers awake for the whole walk, as for a held key.
    QCOMPARE(state.manCell(), 47);
    QVERIFY(Timer("Timer1")->isActive());
    // QTRY waits while the timers carry out the rest of the walk; standing up again marks its end.
    QTRY_COMPARE(state.currentManPicture(), Picture::Normal);
    QCOMPARE(state.manCell(), 50);
    QCOMPARE(state.picture(51), Picture::Boulder);
    QTRY_VERIFY(!Timer("Timer1")->isActive());
    // Each step was a move of its own.
    for (int back = 49; back >= 46; --back) {
        // Four undos take back 49, 48, 47 and 46 in turn, so each step was recorded as a move of
        // its own.
        window_->Undo();
        QCOMPARE(state.manCell(), back);
    }

    // Grass right beside him: a far click does not dig, so he stays.
    QTest::mouseClick(board_, Qt::LeftButton, {}, CentreOf(41));
    QCOMPARE(state.manCell(), 46);
    QCOMPARE(state.picture(45), Picture::Grass);
}

void TestBoardInput::aSwipeIsAnArrowAndATapAClick() {
    MakeWindow(Level({{2, "-----M--------------"}}));
    const rules::GameState& state = window_->state();
    QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint from = CentreOf(46);
    // One cell to the right with three pixels of drift still reads as a swipe right.
    const QPoint right = from + QPoint(board_->scale().cellPixels(), 3);
    QTest::touchEvent(board_, screen).press(0, from);
    QTest::touchEvent(board_, screen).move(0, right);
    QTest::touchEvent(board_, screen).release(0, right);
    QCOMPARE(state.manCell(), 47);
    QCOMPARE(state.currentManPicture(), Picture::Normal);

    // Two pixels of drift reads as a tap on 67, the cell below his new place at 47, so he steps
    // down.
    QTest::touchEvent(board_, screen).press(0, CentreOf(67));
    QTest::touchEvent(board_, screen).release(0, CentreOf(67) + QPoint(2, -2));
    QCOMPARE(state.manCell(), 67);
    QCOMPARE(window_->session().canUndo(), true);
}

void TestBoardInput::enterAndSpaceCheckTheWord() {
    // Row 5 spells "tac" at 106 to 108, which is not the word CAT, so each check shows the wrong
    // banner.
    MakeWindow(Level({{2, "-----M--------------"}, {5, "-----tac------------"}}));
    auto* wrong = window_->findChild<QLabel*>(QStringLiteral("lblWRONG"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // A move hides the banner again, so Return and Enter are each seen showing it anew.
        QTest::keyClick(window_.get(), Qt::Key_Right);
        QVERIFY(!wrong->isVisible());
        QTest::keyClick(window_.get(), key);
        QVERIFY(wrong->isVisible());
    }

    // Replacing the window rewrites level1.bdt, this time spelling the word; Space checks it and
    // does not move the man.
    MakeWindow(Level({{2, "-----M--------------"}, {5, "-----cat------------"}}));
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("lblRIGHT"))->isVisible());
    QCOMPARE(window_->state().manCell(), 46);
}

// Q_OBJECT is declared in this source file, so the generated moc file is included at its end.
QTEST_MAIN(TestBoardInput)
#include "test_board_input.moc"
