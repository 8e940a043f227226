// The real game window driven through Qt events, with the desktop faked and the sounds recorded.
#include <QColorSpace>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "common/file_details.h"
#include "common/file_names.h"
#include "common/qt_texts.h"
#include "common/state_folders.h"
#include "common/user_levels.h"
#include "game/shell/board_prompt.h"
#include "game/shell/board_view.h"
#include "game/shell/card_look.h"
#include "game/shell/end_card.h"
#include "game/shell/game_window.h"
#include "game/shell/hint_arrow.h"
#include "game/shell/hot_area.h"
#include "game/shell/level_map_view.h"
#include "game/shell/pictures.h"
#include "game/shell/product.h"
#include "game/shell/report_window.h"
#include "game/shell/scale.h"
#include "game/shell/top_bar.h"
#include "game/shell/voice.h"
#include "game/shell/voices.h"
#include "game/shell/welcome_card.h"
#include "game/shell/word_picture.h"
#include "level/board.h"
#include "shell_fixture.h"

using rules::Picture;
using shell_test::FakeDesktop;
using shell_test::RecordingCues;
using shell_test::RecordingSpeech;
using shell_test::RecordingWindowSounds;
using Spot = session::MapSpot;

namespace {

const std::string kGrassRow(20, '-');

// The man in cell 46 on a field of grass, "cat" spelled in cells 106 to 108.
std::vector<std::string> GrassLevel() {
    std::vector<std::string> rows(12, kGrassRow);
    rows[2] = "-----M--------------";
    rows[5] = "-----cat------------";
    return rows;
}

// Records the key events a control receives, and lets them go on up like a plain widget.
class KeyProbe : public QWidget {
  public:
    using QWidget::QWidget;
    int presses = 0;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++presses;
        event->ignore();
    }
};

// Whether samples are a reading of word. The synthesizer carries some state from one utterance
// to the next, so two readings of a word differ a little in their samples and in where their
// edges are trimmed, but much less than readings of words of different lengths do.
bool IsReadingOf(const std::vector<std::int16_t>& samples, const std::string& word) {
    std::string error;
    const auto expected =
        static_cast<double>(shell::Recite(*shell::OpenVoice({}, error), shell::ReadingOf(word), [] {
                                return false;
                            }).samples.size());
    return expected > 0 &&
           std::abs(static_cast<double>(samples.size()) - expected) < 0.05 * expected;
}

// A row of stars as text: '*' for a lit star, '.' for one still to win.
QString Stars(const shell::card::StarRow* row) {
    QString text;
    for (bool lit : row->stars()) text += lit ? u'*' : u'.';
    return text;
}

// Pixels only: a PNG's colour-space tag, or the density Qt reads from an "@2x" in a file's name,
// must not make equal pixels compare unequal.
// How many of a widget's pixels, drawn on white, are strongly coloured: an emoji's, not text's.
int ColouredPixels(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)).hsvSaturation() > 120) ++coloured;
        }
    }
    return coloured;
}

QImage Rgb(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(QColorSpace());
    image.setDevicePixelRatio(1);
    return image;
}

// A drawing of the game's at 1× to 4×: "grass.png" at 2 is ":/game/grass@2x.png".
QPixmap Drawing(const QString& file, int times) {
    const qsizetype dot = file.lastIndexOf('.');
    QPixmap drawing(
        QStringLiteral(":/game/") +
        (times == 1 ? file : file.left(dot) + QStringLiteral("@%1x").arg(times) + file.mid(dot)));
    drawing.setDevicePixelRatio(1);
    return drawing;
}

}  // namespace

class TestGameWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutKeepsEveryPixelPosition();
    void keysReachTheRulesOnceFromAnyControl();
    void heldKeyRepeatsAsPressesOnly();
    void keysOfOtherWindowsAreNotRouted();
    void anyKeyHidesTheResultLabels();
    void timersDriveGravityAndLetters();
    void timersRunUnderAModalDialog();
    void timersSleepWhileNothingCanMove();
    void chooseLevelLoadsThePickedFile();
    void checkShowsOneResultLabel();
    void editorIsStartedFromTheProgramFolder();
    void readmeShowsInAWindowOfOurOwn();
    void helpCommandsAndHomeArea();
    void wordIsReadOnStartAndOnRequest();
    void newLevelReadsItsWordOrSilencesTheLast();
    void autoReadingIsRemembered();
    void captionShowsTheWordsPictureAndMeaning();
    void dictationHidesTheLettersUntilSpelled();
    void closingTheWindowClosesTheLevel();
    void missingDefaultLevelIsReported();
    void startsWithTheLevelItIsGiven_data();
    void startsWithTheLevelItIsGiven();
    void renderingShowsBackgroundThroughEmptyAndTransparentCells();
    void cellsAreDrawnAtTheScale_data();
    void cellsAreDrawnAtTheScale();
    void clicksReachTheSameAreaAndCellAtAnyScale();
    void pictureHangsUnderTheMenuBarInThePond();
    void f11AndEscapeSwitchFullScreenWithoutReachingTheRules();
    void escapePutsTheCardAsideFirst();
    void fullScreenAndSizeAreRemembered();
    void soundIsSwitchedAndRemembered();
    void cardsAndTheMapGrowWithThePicture();
    void twoWindowsKeepBothWinsAndTheReportShowsThem();
    void everyPictureHasATileOfItsOwn();
    void picturesTakeTheDrawingThatFits_data();
    void picturesTakeTheDrawingThatFits();
    void restartAndNextFollowTheOpenLevel();
    void aRightSpellingOffersTheNextLevelInOneStep();
    void theWinCardShowsTheWordLargeWithinTheBoard();
    void aCrushOffersToTryAgainInOneStep();
    void aCrushAfterAMoveOffersToTakeItBackBesideTheMan();
    void aRefusedLevelIsReportedAndKeepsTheLevelInPlay();
    void backspaceAndCtrlZTakeBackMovesAndNeverReachTheRules();
    void theLevelDialogListsLevelFilesFromTheFolderGiven();
    void aHintPointsTheWayAndNeverReachesTheRules();
    void aHintWithNoWayOnOffersToTakeBackOrStartAgain();
    void theHintPointsAtTheCheckAtAnySize();
    void welcomeBackGoesOnWhereTheChildLeftOff_data();
    void welcomeBackGoesOnWhereTheChildLeftOff();
    void noWelcomeForALevelNamedOrBeforeAnyWin();
    void everyLevelWonWelcomesWithTheMap();
    void theMapOpensByF2AndPlaysTheChosenLevel();
    void theEndOfAPackIsCelebrated();
    void theEndOfAPackWithLevelsLeftSendsTheChildBackThenOn();
    void fileDialogsListDetailsInChinese();

  private:
    void MakeWindow(const QString& level = QString());
    // The shipped pack of the test's program folder: level1.bdt, then levels/02.bdt onwards.
    void MakePack(int levels);
    // A first run that wins these levels, each spelled as it starts, and ends.
    void WinInAFirstRun(const QStringList& levels);
    QString PlayingName() const {
        return QFile::decodeName(window_->session().levelPath()->filename().c_str());
    }
    QString LevelPath(const QString& name) const { return folder_->filePath(name); }
    template <typename T>
    T* Find(const char* name) const {
        T* child = window_->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no control named %s", name);
        return child;
    }
    void Trigger(const char* action) { Find<QAction>(action)->trigger(); }
    // The window's size at which the picture's cells are cellPixels wide: the menu bar grows with
    // the picture, so both are in it.
    QSize WindowFor(int cellPixels) const {
        return shell::Scale(cellPixels).Map(window_->designSize());
    }
    // Resizes the window, and waits for the menu bar to take its share and the picture the rest.
    void ResizeWindowTo(QSize size);

    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> folder_;
    RecordingCues cues_;
    FakeDesktop desktop_;
    RecordingSpeech speech_;
    RecordingWindowSounds sounds_;
    std::unique_ptr<shell::GameWindow> window_;
};

void TestGameWindow::initTestCase() {
    // Settings, progress and the user's levels go to a home of this run's own, emptied before
    // each test: never the real user's, nor another test run's.
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
    common::InstallChineseQtTexts(*qApp);
    std::string error;
    QVERIFY2(shell::OpenVoice({}, error) != nullptr, error.c_str());
}

void TestGameWindow::init() {
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    folder_ = std::make_unique<QTemporaryDir>();
    cues_ = {};
    desktop_ = {};
    speech_ = {};
    sounds_ = {};
    shell_test::WriteLevel(LevelPath("level1.bdt"), GrassLevel(), "CAT");
}

void TestGameWindow::cleanup() {
    window_.reset();
    // QTemporaryDir would take a name that is not UTF-8 through Qt's conversion and miss it.
    std::filesystem::remove_all(common::PathOf(folder_->path()));
    folder_.reset();
}

void TestGameWindow::MakeWindow(const QString& level) {
    window_ = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_, level, &speech_,
                                                  &sounds_);
    window_->ShowAsLeft(false);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestGameWindow::ResizeWindowTo(QSize size) {
    window_->resize(size);
    QTRY_COMPARE(window_->size(), size);
    QTRY_COMPARE(window_->centralWidget()->height(),
                 size.height() - window_->menuBar()->maximumHeight());
}

void TestGameWindow::MakePack(int levels) {
    QVERIFY(QDir(folder_->path()).mkpath("levels"));
    for (int i = 2; i <= levels; ++i) {
        shell_test::WriteLevel(LevelPath(QStringLiteral("levels/%1.bdt").arg(i, 2, 10, QChar('0'))),
                               GrassLevel(), "CAT");
    }
}

void TestGameWindow::WinInAFirstRun(const QStringList& levels) {
    MakeWindow();
    for (const QString& level : levels) {
        desktop_.levelAnswer = LevelPath(level);
        Trigger("mnuOpen");
        Trigger("mnuCheck");
        QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    }
    window_.reset();
    desktop_ = {};
}

void TestGameWindow::layoutKeepsEveryPixelPosition() {
    MakeWindow();
    QCOMPARE(window_->windowTitle(), QString::fromUtf8(shell::kWindowCaption));
    // Its default size is the least it takes; it may grow and be maximised.
    QCOMPARE(window_->centralWidget()->size(), QSize(640, 431));
    QCOMPARE(window_->minimumSizeHint(), window_->size());
    QCOMPARE(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowMaximizeButtonHint);

    auto* top = Find<QWidget>("picTop");
    QCOMPARE(top->geometry(), QRect(-8, 0, 657, 49));
    // Positions in picTop's inner area, which starts inside its 2-pixel sunken frame.
    const struct {
        const char* name;
        QRect inner;
        bool handCursor;
    } controls[] = {
        {"imgHome", {8, 0, 71, 45}, true},
        {"imgOpen", {96, 8, 105, 33}, true},
        {"lblMakeThisWord", {208, 24, 317, 21}, true},
        {"lblWRONG", {264, 8, 211, 17}, false},
        {"lblRIGHT", {288, 8, 163, 17}, false},
        {"imgCheck", {533, 8, 105, 33}, true},
    };
    for (const auto& control : controls) {
        auto* widget = Find<QWidget>(control.name);
        QCOMPARE(widget->parentWidget(), top);
        QCOMPARE(widget->geometry(), control.inner.translated(2, 2));
        QCOMPARE(widget->cursor().shape() == Qt::BitmapCursor, control.handCursor);
    }
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("CAT 猫"));
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->toolTip(), QStringLiteral("听一听这个单词"));
    QVERIFY(!Find<QLabel>("lblWRONG")->isVisible());
    QVERIFY(!Find<QLabel>("lblRIGHT")->isVisible());

    QStringList menus;
    for (QAction* menu : window_->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions()) menus << item->text();
    }
    QCOMPARE(menus, (QStringList{"游戏(&G)",
                                 "选择关卡(&O)",
                                 "关卡地图(&M)",
                                 "重新开始(&R)",
                                 "下一关(&N)",
                                 "撤销一步(&U)",
                                 "提示(&H)",
                                 "审核拼写结果(&C)",
                                 "听单词(&S)",
                                 "自动读单词",
                                 "听写",
                                 "声音(&V)",
                                 "全屏(&F)",
                                 "",
                                 "换个小朋友(&W)",
                                 "家长…(&P)",
                                 "编辑关卡(&E)",
                                 "学习报告(&L)",
                                 "",
                                 "退出(&X)",
                                 "帮助(&H)",
                                 "玩法说明",
                                 "软件主页",
                                 "",
                                 "关于本软件(&A)"}));
    QCOMPARE(Find<QAction>("mnuSay")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Find<QAction>("mnuMap")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(Find<QAction>("mnuFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
}

void TestGameWindow::keysReachTheRulesOnceFromAnyControl() {
    MakeWindow();
    // A control deep in the window that lets the key go on up the parent chain: the filter is
    // offered the key at every level but the man must take one step only.
    auto* probe = new KeyProbe(Find<QWidget>("lblMakeThisWord"));
    probe->show();
    QTest::keyPress(probe, Qt::Key_Right);
    QCOMPARE(probe->presses, 1);  // observed, not swallowed
    QCOMPARE(window_->state().manCell(), 47);
    QCOMPARE(window_->state().currentManPicture(), Picture::GoRight);

    QTest::keyPress(window_.get(), Qt::Key_Down);
    QCOMPARE(window_->state().manCell(), 67);
    QTest::keyRelease(window_.get(), Qt::Key_Down);
    QTRY_COMPARE(window_->state().currentManPicture(), Picture::Normal);
    QCOMPARE(window_->state().picture(67), Picture::Normal);
}

void TestGameWindow::heldKeyRepeatsAsPressesOnly() {
    MakeWindow();
    QWidget* w = window_.get();
    QTest::keyPress(w, Qt::Key_Right);
    // X11 repeat caught late by Qt: an unflagged release at once followed by a press.
    QTest::keyRelease(w, Qt::Key_Right);
    QTest::keyPress(w, Qt::Key_Right);
    // Repeat caught by Qt: both halves flagged.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &press);

    QCOMPARE(window_->state().manCell(), 49);
    QTest::qWait(150);  // long past the moment a lone release would be delivered
    QCOMPARE(window_->state().currentManPicture(), Picture::GoRight);

    QTest::keyRelease(w, Qt::Key_Right);
    QTRY_COMPARE(window_->state().currentManPicture(), Picture::Normal);
    QCOMPARE(window_->state().manCell(), 49);
}

void TestGameWindow::keysOfOtherWindowsAreNotRouted() {
    desktop_.openSucceeds = false;
    MakeWindow();
    Trigger("mnuReadme");
    auto* viewer = Find<QPlainTextEdit>("readmeViewer");
    QTest::keyPress(viewer, Qt::Key_Right);
    QCOMPARE(window_->state().manCell(), 46);
}

void TestGameWindow::anyKeyHidesTheResultLabels() {
    MakeWindow();
    Trigger("mnuCheck");
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    // Reaching for the menus with Alt is a key press like any other.
    QTest::keyPress(window_.get(), Qt::Key_Alt);
    QVERIFY(!Find<QLabel>("lblRIGHT")->isVisible());
    QCOMPARE(window_->state().manCell(), 46);
}

void TestGameWindow::timersDriveGravityAndLetters() {
    auto rows = GrassLevel();
    rows[0] = "-----B----x---------";
    rows[1] = "-----.----.---------";  // '.' is no tile code: the cell stays Empty
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "CAT");
    MakeWindow();
    QCOMPARE(Find<QTimer>("Timer1")->interval(), 200);
    QCOMPARE(Find<QTimer>("Timer2")->interval(), 100);

    // The boulder falls onto the man below the gap and crushes him; the letter drops one row.
    QTRY_VERIFY(window_->state().isDead());
    QCOMPARE(window_->state().picture(46), Picture::Boulder);
    QTRY_COMPARE(window_->state().picture(31), rules::LetterPicture(24));
    const std::vector<std::pair<rules::Cue, rules::CueMode>> crush = {
        {rules::Cue::Boulder, rules::CueMode::Async}, {rules::Cue::Crush, rules::CueMode::Sync}};
    QVERIFY(std::search(cues_.played.begin(), cues_.played.end(), crush.begin(), crush.end()) !=
            cues_.played.end());
}

void TestGameWindow::timersRunUnderAModalDialog() {
    MakeWindow();
    rules::GameState& state = window_->state();
    desktop_.whileAsking = [&] {
        // Things start to fall only once the dialog is open, and must land before it closes.
        state.SetPicture(1, Picture::Boulder);
        state.SetPicture(21, Picture::Empty);
        state.SetPicture(3, rules::LetterPicture(1));
        state.SetPicture(23, Picture::Empty);
        // The window learns of every change through Refresh; resting timers wake there.
        window_->Refresh();
        QDialog dialog(window_.get());
        QTimer poll;
        connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (state.picture(21) == Picture::Boulder && IsLetter(state.picture(23))) {
                dialog.accept();
            }
        });
        poll.start(10);
        QTimer::singleShot(5000, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    };
    Trigger("mnuOpen");
    QCOMPARE(desktop_.askedFolders, QStringList{folder_->path()});
}

void TestGameWindow::timersSleepWhileNothingCanMove() {
    MakeWindow();
    auto* gravity = Find<QTimer>("Timer1");
    auto* letters = Find<QTimer>("Timer2");
    const auto awake = [&] { return gravity->isActive() && letters->isActive(); };
    const auto asleep = [&] { return !gravity->isActive() && !letters->isActive(); };
    // Grass all round the man: no tick could change the board.
    QVERIFY(asleep());
    // A held key keeps them running; letting go at rest puts them to sleep again.
    QTest::keyPress(window_.get(), Qt::Key_Right);
    QVERIFY(awake());
    QTest::keyRelease(window_.get(), Qt::Key_Right);
    QTRY_VERIFY(asleep());
    // A change that lets a boulder fall wakes them, and they sleep once it has landed.
    rules::GameState& state = window_->state();
    state.SetPicture(1, Picture::Boulder);
    state.SetPicture(21, Picture::Empty);
    window_->Refresh();
    QVERIFY(awake());
    QTRY_COMPARE(state.picture(21), Picture::Boulder);
    QTRY_VERIFY(asleep());
}

void TestGameWindow::chooseLevelLoadsThePickedFile() {
    MakeWindow();
    std::vector<std::string> rows(12, kGrassRow);
    rows[11] = "M-------------------";
    shell_test::WriteLevel(LevelPath("other.BDT"), rows, "DOG");
    desktop_.levelAnswer = LevelPath("other.BDT");
    QTest::mouseClick(Find<shell::HotArea>("imgOpen"), Qt::LeftButton);
    QCOMPARE(window_->state().manCell(), 221);
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("DOG 狗"));

    // Cancelling leaves the level in play: its board, its word and its file.
    desktop_.levelAnswer.clear();
    Trigger("mnuOpen");
    QCOMPARE(window_->state().manCell(), 221);
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("DOG 狗"));
    QVERIFY(window_->session().levelPath()->filename() == "other.BDT");
}

void TestGameWindow::checkShowsOneResultLabel() {
    MakeWindow();
    auto* right = Find<QLabel>("lblRIGHT");
    auto* wrong = Find<QLabel>("lblWRONG");
    QTest::mouseClick(Find<shell::HotArea>("imgCheck"), Qt::LeftButton);
    QVERIFY(right->isVisible() && !wrong->isVisible());
    QCOMPARE(cues_.played.back(), std::make_pair(rules::Cue::Diamond, rules::CueMode::Async));

    window_->state().SetPicture(106, rules::LetterPicture(20));  // "tat"
    Trigger("mnuCheck");
    QVERIFY(!right->isVisible() && wrong->isVisible());
}

void TestGameWindow::editorIsStartedFromTheProgramFolder() {
    MakeWindow();
    Trigger("mnuEdit");
    QCOMPARE(desktop_.started, QStringList{folder_->filePath("Mossgrid")});
    QVERIFY(desktop_.warned.isEmpty());

    desktop_.startSucceeds = false;
    Trigger("mnuEdit");
    QCOMPARE(desktop_.warned.size(), 1);
    QVERIFY(desktop_.warned[0].contains(folder_->filePath("Mossgrid")));
}

void TestGameWindow::readmeShowsInAWindowOfOurOwn() {
    QFile readme(LevelPath("readme.txt"));
    QVERIFY(readme.open(QIODevice::WriteOnly));
    for (int line = 1; line <= 200; ++line) {
        readme.write(QByteArray::number(line) + " 玩法：用方向键移动小人。\n");
    }
    readme.close();
    MakeWindow();

    // Whatever the desktop would open a text file with, the game shows its own window.
    Trigger("mnuReadme");
    QVERIFY(desktop_.opened.isEmpty() && desktop_.started.isEmpty());
    auto* viewer = Find<QPlainTextEdit>("readmeViewer");
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(viewer->isReadOnly() && viewer->isWindow());
    QVERIFY(viewer->windowTitle().startsWith(QStringLiteral("玩法说明")));
    QVERIFY(viewer->toPlainText().startsWith(QStringLiteral("1 玩法：用方向键移动小人。\n2 ")));
    QVERIFY(viewer->verticalScrollBar()->maximum() > 0);

    // Asked again, the same window comes forward; it grows with the picture.
    const double points = viewer->font().pointSizeF();
    Trigger("mnuReadme");
    QCOMPARE(window_->findChildren<QPlainTextEdit*>().size(), 1);
    ResizeWindowTo(WindowFor(64));
    QCOMPARE(viewer->font().pointSizeF(), 2 * points);
    viewer->close();
    QTRY_VERIFY(window_->findChild<QPlainTextEdit*>() == nullptr);

    // Without its file, it says what is missing.
    QVERIFY(readme.remove());
    Trigger("mnuReadme");
    QVERIFY(Find<QPlainTextEdit>("readmeViewer")->toPlainText().contains(LevelPath("readme.txt")));
}

void TestGameWindow::helpCommandsAndHomeArea() {
    MakeWindow();
    const QUrl home(QString::fromLatin1(shell::kHomePage));
    QTest::mouseClick(Find<shell::HotArea>("imgHome"), Qt::LeftButton);
    QCOMPARE(desktop_.opened, QList<QUrl>{home});
    Trigger("mnuHome");
    QCOMPARE(desktop_.opened, (QList<QUrl>{home, home}));
    // In 儿童模式 the home area leads nowhere out of the game.
    window_->SetChildMode(true);
    QTest::mouseClick(Find<shell::HotArea>("imgHome"), Qt::LeftButton);
    QCOMPARE(desktop_.opened.size(), 2);
    QVERIFY(desktop_.started.isEmpty());
    Trigger("mnuAbout");
    QCOMPARE(desktop_.informed.size(), 1);
    QVERIFY(desktop_.informed[0].contains("V" PLINKARD_VERSION));
    QVERIFY(desktop_.informed[0].contains(QString::fromLatin1(shell::kContactAddress)));
}

void TestGameWindow::wordIsReadOnStartAndOnRequest() {
    MakeWindow();
    // Once by itself, when the first level is on screen.
    QTRY_COMPARE(speech_.events, QStringList{"play"});
    QVERIFY(IsReadingOf(speech_.lastSamples, "CAT"));
    std::string error;
    QCOMPARE(speech_.lastRate, shell::OpenVoice({}, error)->rate());

    const std::function<void()> requests[] = {
        [&] { QTest::keyClick(window_.get(), Qt::Key_F5); },
        [&] { QTest::mouseClick(Find<QLabel>("lblMakeThisWord"), Qt::LeftButton); },
        [&] { Trigger("mnuSay"); },
    };
    for (const auto& request : requests) {
        speech_ = {};
        request();
        QTRY_COMPARE(speech_.events, QStringList{"play"});
        QVERIFY(IsReadingOf(speech_.lastSamples, "CAT"));
    }
}

void TestGameWindow::newLevelReadsItsWordOrSilencesTheLast() {
    MakeWindow();
    QTRY_COMPARE(speech_.events, QStringList{"play"});
    shell_test::WriteLevel(LevelPath("zebra.bdt"), GrassLevel(), "ZEBRA");
    desktop_.levelAnswer = LevelPath("zebra.bdt");
    Trigger("mnuOpen");
    QTRY_COMPARE(speech_.events, (QStringList{"play", "play"}));
    QVERIFY(IsReadingOf(speech_.lastSamples, "ZEBRA"));
    QVERIFY(!IsReadingOf(speech_.lastSamples, "CAT"));

    // Turned off, a new level only silences the word still being read.
    auto* autoSay = Find<QAction>("mnuAutoSay");
    QVERIFY(autoSay->isCheckable() && autoSay->isChecked());
    autoSay->trigger();
    Trigger("mnuOpen");
    QCOMPARE(speech_.events, (QStringList{"play", "play", "stop"}));
    // A level whose word holds no letters has nothing to read, even on request.
    shell_test::WriteLevel(LevelPath("none.bdt"), GrassLevel(), "1-2");
    desktop_.levelAnswer = LevelPath("none.bdt");
    autoSay->trigger();
    Trigger("mnuOpen");
    Trigger("mnuSay");
    QCOMPARE(speech_.events, (QStringList{"play", "play", "stop", "stop", "stop"}));
}

void TestGameWindow::captionShowsTheWordsPictureAndMeaning() {
    shell_test::WriteLevel(LevelPath("xq.bdt"), GrassLevel(), "XQ");
    MakeWindow();
    auto* caption = Find<QLabel>("lblMakeThisWord");
    auto* picture = Find<shell::WordPicture>("imgWordPicture");
    // A word of the table: its meaning beside it, its picture drawn in colour over the bar's
    // height.
    QCOMPARE(caption->text(), QStringLiteral("CAT 猫"));
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->geometry(), QRect(210, 2, 45, 45));
    const int atOne = ColouredPixels(picture);
    QVERIFY2(atOne > 200, qPrintable(QString::number(atOne)));
    // Larger with the window: the picture grows with the bar.
    ResizeWindowTo(WindowFor(64));
    QVERIFY(ColouredPixels(picture) > 3 * atOne);
    // A click on the picture is heard like one on the caption.
    QTRY_VERIFY(!speech_.events.isEmpty());
    speech_ = {};
    QTest::mouseClick(picture, Qt::LeftButton);
    QTRY_COMPARE(speech_.events, QStringList{"play"});

    // A word with neither meaning nor picture shows as it always has.
    desktop_.levelAnswer = LevelPath("xq.bdt");
    Trigger("mnuOpen");
    QCOMPARE(caption->text(), QStringLiteral("本次目标单词：XQ"));
    QVERIFY(!picture->isVisible());
}

void TestGameWindow::dictationHidesTheLettersUntilSpelled() {
    MakeWindow();
    auto* dictation = Find<QAction>("mnuDictation");
    QVERIFY(dictation->isCheckable() && !dictation->isChecked());
    dictation->trigger();
    auto* caption = Find<QLabel>("lblMakeThisWord");
    QCOMPARE(caption->text(), QStringLiteral("听写：猫"));
    QVERIFY(Find<shell::WordPicture>("imgWordPicture")->isVisible());
    Trigger("mnuCheck");
    QCOMPARE(caption->text(), QStringLiteral("CAT 猫"));
    // Remembered for the child, as the next run finds it.
    window_.reset();
    MakeWindow();
    QVERIFY(Find<QAction>("mnuDictation")->isChecked());
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("听写：猫"));
}

void TestGameWindow::autoReadingIsRemembered() {
    MakeWindow();
    QTRY_COMPARE(speech_.events, QStringList{"play"});
    Trigger("mnuAutoSay");
    window_.reset();

    // The next start neither reads the word nor shows the item checked.
    speech_ = {};
    MakeWindow();
    QTRY_COMPARE(speech_.events, QStringList{"stop"});
    QVERIFY(!Find<QAction>("mnuAutoSay")->isChecked());
    Trigger("mnuAutoSay");
    window_.reset();

    speech_ = {};
    MakeWindow();
    QVERIFY(Find<QAction>("mnuAutoSay")->isChecked());
    QTRY_COMPARE(speech_.events, QStringList{"play"});
}

void TestGameWindow::closingTheWindowClosesTheLevel() {
    MakeWindow();
    QVERIFY(window_->session().hasLevelFile());
    window_->close();
    QVERIFY(!window_->session().hasLevelFile());
}

void TestGameWindow::missingDefaultLevelIsReported() {
    QFile::remove(LevelPath("level1.bdt"));
    MakeWindow();
    QTRY_COMPARE(desktop_.warned.size(), 1);
    QVERIFY(desktop_.warned[0].contains(LevelPath("level1.bdt")));
    QVERIFY(window_->isVisible());
}

void TestGameWindow::startsWithTheLevelItIsGiven_data() {
    // Paths inside the test's folder; "" gives no level. The warning names the given path.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("caption");  // "" when the level cannot be opened
    // clang-format off
    QTest::newRow("none: level1.bdt of the program folder") << "" << "CAT 猫";
    QTest::newRow("a level elsewhere") << "elsewhere/dog.BDT" << "DOG 狗";
    QTest::newRow("a missing file") << "elsewhere/none.bdt" << "";
    QTest::newRow("a folder") << "elsewhere" << "";
    // The name holds the bytes 0xFF 0xFE, which are no UTF-8.
    QTest::newRow("a name that is not UTF-8") << "elsewhere/\\xFF\\xFE.bdt" << "DOG 狗";
    // clang-format on
}

void TestGameWindow::startsWithTheLevelItIsGiven() {
    QFETCH(QString, given);
    QFETCH(QString, caption);
    QVERIFY(QDir(folder_->path()).mkdir("elsewhere"));
    shell_test::WriteLevel(LevelPath("elsewhere/dog.BDT"), GrassLevel(), "DOG");
    QFile dog(LevelPath("elsewhere/dog.BDT"));
    QVERIFY(dog.open(QIODevice::ReadOnly));
    const QByteArray dogBytes = dog.readAll();
    dog.close();
    if (given.contains(QStringLiteral("\\xFF\\xFE"))) {
        const std::filesystem::path strange =
            common::PathOf(LevelPath(QStringLiteral("elsewhere"))) / "\xFF\xFE.bdt";
        std::filesystem::copy_file(common::PathOf(LevelPath("elsewhere/dog.BDT")), strange);
        given.replace(QStringLiteral("\\xFF\\xFE.bdt"), common::NameOf(strange.filename()));
    }

    // As the command line hands it over.
    const QString path = given.isEmpty() ? QString() : LevelPath(given);
    MakeWindow(path);
    const QString shown = Find<QLabel>("lblMakeThisWord")->text();
    if (caption.isEmpty()) {
        QTRY_COMPARE(desktop_.warned.size(), 1);
        QVERIFY2(desktop_.warned[0].contains(QDir::toNativeSeparators(path) + '\n'),
                 qPrintable(desktop_.warned[0]));
        // Said, then the first level plays rather than an empty board; nothing is created.
        QCOMPARE(shown, QStringLiteral("CAT 猫"));
        QVERIFY(window_->session().levelPath()->filename() == "level1.bdt");
        QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    } else {
        QCOMPARE(shown, caption);
        QTest::qWait(0);
        QVERIFY(desktop_.warned.isEmpty());
    }
    window_.reset();
    // The game only ever reads the level it starts with.
    QVERIFY(dog.open(QIODevice::ReadOnly));
    QCOMPARE(dog.readAll(), dogBytes);
}

void TestGameWindow::renderingShowsBackgroundThroughEmptyAndTransparentCells() {
    MakeWindow();
    rules::GameState& state = window_->state();
    state.SetPicture(121, Picture::Empty);
    state.SetPicture(122, Picture::Grass);
    state.SetPicture(123, Picture::Normal);
    window_->Refresh();
    const QImage shot = Rgb(window_->centralWidget()->grab());
    const QImage background = Rgb(QPixmap(":/game/background.jpg"));
    auto cell = [&](const QImage& image, int c) { return image.copy(shell::CellRect(c)); };

    QCOMPARE(cell(shot, 121), cell(background, 121));
    QCOMPARE(cell(shot, 122), Rgb(QPixmap(":/game/grass.png")));
    QVERIFY(cell(shot, 122) != cell(background, 122));

    QImage man = cell(background, 123);
    QPainter(&man).drawPixmap(0, 0, QPixmap(":/game/man_normal.png"));
    QCOMPARE(cell(shot, 123), man);
    QVERIFY(man != cell(background, 123));
}

void TestGameWindow::cellsAreDrawnAtTheScale_data() {
    QTest::addColumn<int>("times");
    QTest::newRow("2x") << 2;
    QTest::newRow("3x") << 3;
}

void TestGameWindow::cellsAreDrawnAtTheScale() {
    QFETCH(int, times);
    MakeWindow();
    rules::GameState& state = window_->state();
    state.SetPicture(121, Picture::Empty);
    state.SetPicture(122, Picture::Grass);
    state.SetPicture(123, Picture::Normal);
    window_->Refresh();
    ResizeWindowTo(WindowFor(32 * times));
    // On a screen of double density (the test's hidpi run) each window pixel is two of the
    // screen's, and the drawing taken is twice as large again.
    const int pixels = times * qRound(window_->devicePixelRatioF());
    auto* board = Find<shell::BoardView>("Image1");
    const QImage shot = Rgb(board->grab());
    const QImage background = Rgb(Drawing("background.jpg", pixels));
    // Cell c lies 32 × scale × column across and 32 × scale × row down from the board's corner.
    const QPoint corner(0, 46 * pixels);
    auto cell = [&](const QImage& image, int c) {
        const int side = 32 * pixels;
        return image.copy(
            QRect(corner + QPoint(level::ColumnOf(c), level::RowOf(c)) * side, QSize(side, side)));
    };
    QCOMPARE(shot.size(), QSize(640, 431) * pixels);
    // Each cell shows the drawing made for the scale, pixel for pixel.
    QCOMPARE(cell(shot, 121), cell(background, 121));
    QCOMPARE(cell(shot, 122), Rgb(Drawing("grass.png", pixels)));
    QCOMPARE(cell(shot, 107), Rgb(Drawing("letter_a.png", pixels)));
    QImage man = cell(background, 123);
    QPainter(&man).drawPixmap(0, 0, Drawing("man_normal.png", pixels));
    QCOMPARE(cell(shot, 123), man);
    // The top bar's picture too, inside the frame that grew with it.
    const QImage bar = Rgb(Find<QWidget>("picTop")->grab());
    const int frame = 2 * pixels;
    QCOMPARE(bar.copy(frame, frame, 100 * pixels, 40 * pixels),
             Rgb(Drawing("topbar.jpg", pixels)).copy(0, 0, 100 * pixels, 40 * pixels));
}

// At a scale between two drawings, as where the window fills a screen, the same point of the
// picture reaches the same hot area and the same cell.
void TestGameWindow::clicksReachTheSameAreaAndCellAtAnyScale() {
    MakeWindow();
    auto* board = Find<shell::BoardView>("Image1");
    auto* check = Find<shell::HotArea>("imgCheck");
    const QPoint onCheck = check->mapTo(board, check->rect().center());
    const QPoint onCell = shell::CellRect(107).center();
    QCOMPARE(board->CellAt(onCell), 107);

    // A cell of 78 pixels: the picture is 1560 pixels wide, with room to spare on both sides.
    ResizeWindowTo({1700, WindowFor(78).height()});
    const shell::Scale& scale = board->scale();
    QCOMPARE(scale.cellPixels(), 78);
    const auto scaled = [&](QPoint design) {
        return QPoint(qRound(scale.MapF(design.x())), qRound(scale.MapF(design.y())));
    };
    QCOMPARE(board->childAt(scaled(onCheck)), check);
    QCOMPARE(check->cursor().pixmap().size(), QSize(78, 78));
    QCOMPARE(board->childAt(scaled(onCell)), nullptr);
    QCOMPARE(board->CellAt(scaled(onCell)), 107);
    // The hint's arrow draws over the whole board at its size.
    QCOMPARE(Find<QWidget>("hintArrow")->geometry(), board->rect());

    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      board->mapTo(window_.get(), scaled(onCheck)));
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());

    // Tooltips grow with the picture too.
    const double tipPoints = QToolTip::font().pointSizeF();
    ResizeWindowTo(WindowFor(64));
    QCOMPARE(QToolTip::font().pointSizeF(), tipPoints * 64 / 78);
}

void TestGameWindow::pictureHangsUnderTheMenuBarInThePond() {
    MakeWindow();
    ResizeWindowTo({1000, 960});
    auto* board = Find<shell::BoardView>("Image1");
    // 1000 pixels across allow 50 to a cell, fewer than the window's height would: 1000 × 673, the
    // top bar right under the menu bar and the pond's water below the picture.
    QCOMPARE(board->geometry(), QRect(0, 0, 1000, 673));
    const QImage tall = Rgb(window_->centralWidget()->grab());
    QCOMPARE(tall.pixel(500, 800), qRgb(128, 204, 230));
    ResizeWindowTo({1400, WindowFor(64).height()});
    QCOMPARE(board->geometry(), QRect(60, 0, 1280, 862));
    // Beside the picture its bands go on: the top bar's brown, then sky, then water; never black.
    const QImage stage = Rgb(window_->centralWidget()->grab());
    QCOMPARE(stage.pixel(10, 50), qRgb(128, 64, 0));
    QCOMPARE(stage.pixel(1390, 140), qRgb(229, 255, 254));
    QCOMPARE(stage.pixel(10, 800), qRgb(128, 204, 230));
}

void TestGameWindow::f11AndEscapeSwitchFullScreenWithoutReachingTheRules() {
    MakeWindow();
    // A wrong spelling: its result shows, and no card comes up to take Escape first.
    auto* wrong = Find<QLabel>("lblWRONG");
    auto* fullScreen = Find<QAction>("mnuFullScreen");
    window_->state().SetPicture(106, rules::LetterPicture(20));
    Trigger("mnuCheck");
    QVERIFY(wrong->isVisible());
    // Any key that reaches the rules hides the result: these do not.
    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QVERIFY(fullScreen->isChecked());
    QVERIFY(wrong->isVisible());
    // The picture grew with the window, and the menus stayed.
    QTRY_VERIFY(Find<shell::BoardView>("Image1")->scale().cellPixels() > 32);
    QVERIFY(window_->menuBar()->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());
    QVERIFY(!fullScreen->isChecked());
    QVERIFY(wrong->isVisible());
    QTRY_COMPARE(Find<shell::BoardView>("Image1")->scale().cellPixels(), 32);

    // The menu item does the same; out of full screen, Escape is a key like any other.
    fullScreen->trigger();
    QTRY_VERIFY(window_->isFullScreen());
    fullScreen->trigger();
    QTRY_VERIFY(!window_->isFullScreen());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!wrong->isVisible());
}

void TestGameWindow::escapePutsTheCardAsideFirst() {
    std::vector<std::string> rows = GrassLevel();
    rows[0] = "-----B--------------";
    rows[1] = "-----.--------------";
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "CAT");
    MakeWindow();
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    QTest::keyClick(window_.get(), Qt::Key_F11);
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_VERIFY(prompt->isVisible());

    // A hint's card closes first and gives the crush's card back.
    Trigger("mnuHint");
    QTRY_COMPARE(prompt->button()->text(), QStringLiteral(" 撤销一步"));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QCOMPARE(prompt->button()->text(), QStringLiteral(" 再试一次"));
    QVERIFY(prompt->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!prompt->isVisible());
    QVERIFY(window_->isFullScreen());
    // Put aside, the card stays away while the man lies crushed.
    QTest::qWait(250);
    QVERIFY(!prompt->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QTRY_VERIFY(!window_->isFullScreen());

    // The next crush offers it again.
    Trigger("mnuRestart");
    QTRY_VERIFY(prompt->isVisible());
}

void TestGameWindow::fullScreenAndSizeAreRemembered() {
    MakeWindow();
    // Within the test's screen of 800 × 600.
    const QSize grown = window_->size() + QSize(100, 80);
    window_->resize(grown);
    QTRY_COMPARE(window_->size(), grown);
    window_->close();
    window_.reset();

    MakeWindow();
    QCOMPARE(window_->size(), grown);
    QVERIFY(!window_->isFullScreen());
    Trigger("mnuFullScreen");
    QTRY_VERIFY(window_->isFullScreen());
    window_.reset();

    // Full screen again, as it was left, and the size to come back to kept.
    MakeWindow();
    QTRY_VERIFY(window_->isFullScreen());
    QVERIFY(Find<QAction>("mnuFullScreen")->isChecked());
    Trigger("mnuFullScreen");
    QTRY_COMPARE(window_->size(), grown);
    window_->close();
    window_.reset();

    // Left at its size, but asked for full screen on the command line.
    window_ = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_, QString(),
                                                  &speech_, &sounds_);
    window_->ShowAsLeft(true);
    QTRY_VERIFY(window_->isFullScreen());
}

void TestGameWindow::cardsAndTheMapGrowWithThePicture() {
    MakePack(2);
    MakeWindow();
    auto* board = Find<shell::BoardView>("Image1");
    auto* map = Find<shell::LevelMapView>("levelMap");
    auto* card = Find<shell::EndCard>("endCard");
    // At the default size first: where the map shows the second level, and how large the
    // celebration of the pack's last level is.
    QTest::keyClick(window_.get(), Qt::Key_F2);
    const QRect tile = map->TileRect({0, 1});
    QTest::keyClick(window_.get(), Qt::Key_F2);
    Trigger("mnuNext");
    Trigger("mnuCheck");
    QVERIFY(card->isVisible());
    const QSize cardSize = card->size();

    ResizeWindowTo(WindowFor(64));
    // The card grew as a whole, its text, signs and margins alike, and stays over the cells.
    QVERIFY2(std::abs(card->width() - 2 * cardSize.width()) <= cardSize.width() / 10 &&
                 std::abs(card->height() - 2 * cardSize.height()) <= cardSize.height() / 10,
             qPrintable(QStringLiteral("%1x%2").arg(card->width()).arg(card->height())));
    QCOMPARE(card->mapButton()->iconSize(), QSize(80, 80));
    QCOMPARE(card->geometry().center(), QRect(0, 92, 1280, 770).center());
    QTest::keyClick(window_.get(), Qt::Key_Escape);

    // The map covers the larger board with every tile twice as far and as large, and a click
    // there plays the level.
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QCOMPARE(map->geometry(), board->rect());
    QCOMPARE(map->TileRect({0, 1}), QRect(tile.topLeft() * 2, tile.size() * 2));
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      map->mapTo(window_.get(), map->TileRect({0, 1}).center()));
    QVERIFY(!map->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("02.bdt"));
}

// Two windows open at once, each winning a level: neither's win is lost to the other's, and the
// report, which grows with the picture, tells of both.
void TestGameWindow::twoWindowsKeepBothWinsAndTheReportShowsThem() {
    MakePack(2);
    MakeWindow();
    shell::GameWindow other(folder_->path(), cues_, desktop_, LevelPath("levels/02.bdt"));
    other.ShowAsLeft(false);
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    Trigger("mnuCheck");
    other.findChild<QAction*>(QStringLiteral("mnuCheck"))->trigger();
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());

    const session::LevelMap map = window_->session().Map({});
    QCOMPARE(map.packs.at(0).wonCount(), 2);
    QVERIFY(!map.next.has_value());

    ResizeWindowTo(WindowFor(64));
    shell_test::AnswerNextGate(false);
    Trigger("mnuReport");
    QVERIFY(!window_->findChild<shell::ReportWindow*>());
    shell_test::AnswerNextGate(true);
    Trigger("mnuReport");
    auto* report = Find<shell::ReportWindow>("frmReport");
    QTRY_VERIFY(report->isVisible());
    const QString text = report->document().toPlainText();
    // Both levels spell CAT: one word, tried twice and won twice.
    QVERIFY2(text.contains(QStringLiteral("CAT\n2\n2")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("★ 2 / 2")), qPrintable(text));
    QCOMPARE(report->font().pointSizeF(), 2 * QApplication::font().pointSizeF());
}

void TestGameWindow::soundIsSwitchedAndRemembered() {
    MakeWindow();
    auto* sound = Find<QAction>("mnuSound");
    QVERIFY(sound->isCheckable() && sound->isChecked() && window_->soundOn());
    QSignalSpy switched(window_.get(), &shell::GameWindow::soundSwitched);
    sound->trigger();
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.at(0).at(0).toBool(), false);
    window_.reset();

    MakeWindow();
    QVERIFY(!Find<QAction>("mnuSound")->isChecked() && !window_->soundOn());
}

// Tiles are read when first drawn, so a picture whose tile cannot be found would only show up
// as a hole in the board during play.
void TestGameWindow::everyPictureHasATileOfItsOwn() {
    const shell::Pictures pictures;
    QVERIFY(pictures.Of(Picture::Empty).isNull());
    QSet<QByteArray> seen;
    for (int i = 1; i < rules::kPictureCount; ++i) {
        const QPixmap& tile = pictures.Of(static_cast<Picture>(i));
        QCOMPARE(tile.size(), QSize(shell::kCellSize, shell::kCellSize));
        const QImage image = tile.toImage();
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // Every tile but Empty, less one: the man's starting picture looks like the standing man.
    QCOMPARE(seen.size(), rules::kPictureCount - 2);
    QCOMPARE(pictures.Of(rules::LetterPicture(3)).toImage(),
             QImage(":/game/letter_c.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(
        pictures.Of(Picture::PushLeft).toImage(),
        QImage(":/game/man_push_left.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestGameWindow::picturesTakeTheDrawingThatFits_data() {
    // A cell's window pixels and the screen's density; the drawing taken and the tile's pixels.
    QTest::addColumn<int>("cellPixels");
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("pixels");
    QTest::newRow("1x") << 32 << 1.0 << 1 << 32;
    QTest::newRow("2x") << 64 << 1.0 << 2 << 64;
    QTest::newRow("1x on a screen of double density") << 32 << 2.0 << 2 << 64;
    QTest::newRow("1.5x on a screen of double density") << 48 << 2.0 << 3 << 96;
    QTest::newRow("between 2x and 3x: 3x reduced") << 78 << 1.0 << 3 << 78;
    QTest::newRow("beyond 4x: 4x enlarged") << 160 << 1.0 << 4 << 160;
}

void TestGameWindow::picturesTakeTheDrawingThatFits() {
    QFETCH(int, cellPixels);
    QFETCH(double, density);
    QFETCH(int, drawing);
    QFETCH(int, pixels);
    shell::Pictures pictures;
    const shell::Scale scale(cellPixels, density);
    // Shown at the default scale, then made ready on a thread for this one, as the window does
    // when its size changes.
    pictures.Of(Picture::Grass);
    pictures.Of(Picture::GoLeft);
    pictures.Prepare(scale);
    for (const auto& [picture, file] :
         {std::pair{Picture::Grass, "grass.png"}, std::pair{Picture::GoLeft, "man_go_left.png"}}) {
        const QPixmap& tile = pictures.Of(picture, scale);
        QCOMPARE(tile.size(), QSize(pixels, pixels));
        QCOMPARE(tile.devicePixelRatio(), density);
        QImage expected = Drawing(file, drawing).toImage();
        if (expected.width() != pixels) {
            expected =
                expected.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // Smoothing may round a level differently, never more.
        const QImage got = tile.toImage().convertToFormat(QImage::Format_ARGB32);
        expected = expected.convertToFormat(QImage::Format_ARGB32);
        int worst = 0;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst =
                    std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("%1 differs by %2").arg(file).arg(worst)));
    }
    const QPixmap& background = pictures.background(scale);
    QCOMPARE(background.size(), QSize(646, 435) * (cellPixels * density / 32));
}

void TestGameWindow::restartAndNextFollowTheOpenLevel() {
    QVERIFY(QDir(folder_->path()).mkdir("levels"));
    shell_test::WriteLevel(LevelPath("levels/02-b.bdt"), GrassLevel(), "DOG");
    shell_test::WriteLevel(LevelPath("levels/01-a.bdt"), GrassLevel(), "SUN");
    shell_test::WriteLevel(LevelPath("levels/notes"), GrassLevel(), "NOT");
    MakeWindow();
    auto* caption = Find<QLabel>("lblMakeThisWord");
    QVERIFY(Find<QAction>("mnuRestart")->isEnabled() && Find<QAction>("mnuNext")->isEnabled());

    // The pack: level1.bdt, then the levels folder in name order, and nothing after the last.
    Trigger("mnuNext");
    QCOMPARE(caption->text(), QStringLiteral("SUN 太阳"));
    Trigger("mnuNext");
    QCOMPARE(caption->text(), QStringLiteral("DOG 狗"));
    QVERIFY(!Find<QAction>("mnuNext")->isEnabled());

    // Restart reads the open level again: the man back at his start, the board as stored.
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QCOMPARE(window_->state().manCell(), 66);
    Trigger("mnuCheck");
    Trigger("mnuRestart");
    QCOMPARE(window_->state().manCell(), 46);
    QCOMPARE(window_->state().picture(66), Picture::Grass);
    QVERIFY(!Find<QLabel>("lblWRONG")->isVisible());

    // A cancelled choice keeps the level in play, so restart still has a level to play.
    desktop_.levelAnswer.clear();
    Trigger("mnuOpen");
    QVERIFY(Find<QAction>("mnuRestart")->isEnabled());
    QCOMPARE(caption->text(), QStringLiteral("DOG 狗"));
}

void TestGameWindow::aRightSpellingOffersTheNextLevelInOneStep() {
    QVERIFY(QDir(folder_->path()).mkdir("levels"));
    shell_test::WriteLevel(LevelPath("levels/02.bdt"), GrassLevel(), "CAT");
    MakeWindow();
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    QVERIFY(!prompt->isVisible());
    Trigger("mnuCheck");
    QVERIFY(prompt->isVisible() && Find<QLabel>("lblRIGHT")->isVisible());
    QVERIFY(prompt->button()->text().contains(QStringLiteral("下一关")));

    // One key takes the step; the level after it is the last, so its right spelling offers none.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!prompt->isVisible());
    QVERIFY(window_->session().levelPath()->filename() == "02.bdt");
    Trigger("mnuCheck");
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible() && !prompt->isVisible());
}

// The word just won shows large on the card, its picture and meaning as on the welcome and end
// cards, and the card stays over the cells at every size; a word with neither shows the card as
// it always was.
void TestGameWindow::theWinCardShowsTheWordLargeWithinTheBoard() {
    MakePack(3);
    std::vector<std::string> plain = GrassLevel();
    plain[5] = "-----xq-------------";
    shell_test::WriteLevel(LevelPath("levels/02.bdt"), plain, "XQ");
    MakeWindow();
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    auto* picture = Find<shell::WordPicture>("promptWordPicture");
    auto* word = Find<QLabel>("promptWord");
    auto* board = Find<shell::BoardView>("Image1");
    const auto overTheCells = [&] {
        const QRect cells = shell::CellRect(1, board->scale())
                                .united(shell::CellRect(level::kCellCount, board->scale()));
        return cells.contains(prompt->geometry());
    };
    Trigger("mnuCheck");
    QVERIFY(prompt->isVisible());
    QCOMPARE(word->text(), QStringLiteral("CAT 猫"));
    QVERIFY(word->isVisible() && picture->isVisible());
    QCOMPARE(picture->picture(), Find<shell::WordPicture>("imgWordPicture")->picture());
    // Larger than the top bar's, in colour.
    const int inTheBar = ColouredPixels(Find<shell::WordPicture>("imgWordPicture"));
    QVERIFY2(ColouredPixels(picture) > 2 * inTheBar,
             qPrintable(QStringLiteral("%1 / %2").arg(ColouredPixels(picture)).arg(inTheBar)));
    QVERIFY2(overTheCells(),
             qPrintable(QStringLiteral("%1x%2").arg(prompt->width()).arg(prompt->height())));
    const int heightAtOne = prompt->height();

    ResizeWindowTo(WindowFor(64));
    QTRY_VERIFY(std::abs(prompt->height() - 2 * heightAtOne) <= heightAtOne / 10);
    QVERIFY(overTheCells());
    Trigger("mnuFullScreen");
    QTRY_VERIFY(window_->isFullScreen());
    QTRY_VERIFY(overTheCells());
    Trigger("mnuFullScreen");
    QTRY_VERIFY(!window_->isFullScreen());
    ResizeWindowTo(WindowFor(32));

    // No picture and no meaning: the line and the button alone, as before.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QCOMPARE(PlayingName(), QStringLiteral("02.bdt"));
    Trigger("mnuCheck");
    QVERIFY(prompt->isVisible());
    QVERIFY(!word->isVisible() && !picture->isVisible());
    QVERIFY(prompt->height() < heightAtOne);
    QVERIFY(overTheCells());
}

void TestGameWindow::aCrushOffersToTryAgainInOneStep() {
    std::vector<std::string> rows = GrassLevel();
    rows[0] = "-----B--------------";
    rows[1] = "-----.--------------";
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "CAT");
    MakeWindow();
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    QTRY_VERIFY(window_->state().isDead());
    QCOMPARE(cues_.played.back(), std::make_pair(rules::Cue::Crush, rules::CueMode::Sync));
    QVERIFY(prompt->isVisible());
    QVERIFY(prompt->button()->text().contains(QStringLiteral("再试一次")));
    QVERIFY(!prompt->alternative()->isVisible());  // no move to take back

    // The arrows stay ignored; the button plays the level again from the start.
    QTest::keyClick(window_.get(), Qt::Key_Left);
    QCOMPARE(window_->state().picture(45), Picture::Grass);
    QTest::mouseClick(prompt->button(), Qt::LeftButton);
    QVERIFY(!window_->state().isDead());
    QCOMPARE(window_->state().picture(6), Picture::Boulder);
    QCOMPARE(window_->state().manCell(), 46);
    QVERIFY(!prompt->isVisible());
}

// The man steps down under a boulder in the middle of the board and is crushed there.
void TestGameWindow::aCrushAfterAMoveOffersToTakeItBackBesideTheMan() {
    std::vector<std::string> rows = GrassLevel();
    rows[2] = kGrassRow;
    rows[5] = "-----cat--B---------";
    rows[6] = "----------M---------";
    rows[7] = "----------.---------";
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "CAT");
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    auto* board = Find<shell::BoardView>("Image1");
    const auto crush = [&] {
        QTest::keyClick(window_.get(), Qt::Key_Down);
        QTRY_VERIFY(window_->state().isDead());
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->button()->text(), QStringLiteral(" 再试一次"));
        QVERIFY(prompt->alternative()->isVisible());
        QCOMPARE(prompt->alternative()->text(), QStringLiteral("撤销一步"));
        // Where it happened stays in sight.
        const QRect man = shell::CellRect(window_->state().manCell(), board->scale());
        QVERIFY(!prompt->geometry().intersects(man));
        QVERIFY(board->rect().contains(prompt->geometry()));
    };

    // Enter plays the level again from its start.
    crush();
    QCOMPARE(window_->state().manCell(), 151);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!window_->state().isDead());
    QCOMPARE(window_->state().manCell(), 131);
    QCOMPARE(window_->state().picture(111), Picture::Boulder);

    // At twice the size, the second button takes the step back: the man stands alive where he
    // stood, the boulder over him.
    ResizeWindowTo(WindowFor(64));
    crush();
    QTest::mouseClick(prompt->alternative(), Qt::LeftButton);
    QVERIFY(!window_->state().isDead());
    QCOMPARE(window_->state().manCell(), 131);
    QCOMPARE(window_->state().picture(111), Picture::Boulder);
    QVERIFY(!prompt->isVisible());
}

void TestGameWindow::aRefusedLevelIsReportedAndKeepsTheLevelInPlay() {
    QVERIFY(QDir(folder_->path()).mkdir("levels"));
    shell_test::WriteLevel(LevelPath("levels/02.bdt"), GrassLevel(), "DOG");
    MakeWindow();
    QFile cut(LevelPath("cut.bdt"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(QByteArray(120, '-'));
    cut.close();
    QTest::keyClick(window_.get(), Qt::Key_Down);
    desktop_.levelAnswer = LevelPath("cut.bdt");
    Trigger("mnuOpen");
    QCOMPARE(desktop_.warned.size(), 1);
    QVERIFY(desktop_.warned[0].contains(LevelPath("cut.bdt")));
    QVERIFY(desktop_.warned[0].contains(QStringLiteral("大小不对")));
    // The board as played, the word, the check and both commands carry on.
    QCOMPARE(window_->state().manCell(), 66);
    QCOMPARE(window_->state().picture(106), rules::LetterPicture(3));
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("CAT 猫"));
    QVERIFY(Find<QAction>("mnuRestart")->isEnabled() && Find<QAction>("mnuNext")->isEnabled());
    Trigger("mnuCheck");
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    Trigger("mnuNext");
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("DOG 狗"));
}

void TestGameWindow::welcomeBackGoesOnWhereTheChildLeftOff_data() {
    QTest::addColumn<QString>("answer");   // a key, or the objectName of a button clicked
    QTest::addColumn<QString>("playing");  // the level in play after it
    QTest::addColumn<int>("manCell");
    QTest::addColumn<bool>("mapOpen");
    // clang-format off
    QTest::newRow("Enter goes on") << "Return" << "02.bdt" << 46 << false;
    QTest::newRow("Space goes on") << "Space" << "02.bdt" << 46 << false;
    QTest::newRow("Escape stays") << "Escape" << "level1.bdt" << 46 << false;
    QTest::newRow("an arrow stays, and moves the man") << "Right" << "level1.bdt" << 47 << false;
    QTest::newRow("the big button") << "welcomeContinue" << "02.bdt" << 46 << false;
    QTest::newRow("the first level's button") << "welcomeFromFirst" << "level1.bdt" << 46 << false;
    QTest::newRow("the map's button") << "welcomeMap" << "level1.bdt" << 46 << true;
    // clang-format on
}

void TestGameWindow::welcomeBackGoesOnWhereTheChildLeftOff() {
    QFETCH(QString, answer);
    QFETCH(QString, playing);
    QFETCH(int, manCell);
    QFETCH(bool, mapOpen);
    MakePack(3);
    WinInAFirstRun({"level1.bdt"});
    MakeWindow();
    // Start-up as always: level 1 on the board and its timers running, the card over it.
    auto* card = Find<shell::WelcomeCard>("welcomeCard");
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("level1.bdt"));
    QVERIFY(Find<QLabel>("welcomeMessage")->text().contains(QStringLiteral("第 2 关")));
    QCOMPARE(Stars(card->stars()), QStringLiteral("*.."));
    QVERIFY(!Find<QLabel>("welcomeNextPicture")->pixmap().isNull());

    if (answer.startsWith(QLatin1String("welcome"))) {
        QTest::mouseClick(Find<QPushButton>(qPrintable(answer)), Qt::LeftButton);
    } else {
        QTest::keyClick(window_.get(), QKeySequence(answer)[0].key());
    }
    QVERIFY(!card->isVisible());
    QCOMPARE(PlayingName(), playing);
    QCOMPARE(window_->state().manCell(), manCell);
    QCOMPARE(Find<shell::LevelMapView>("levelMap")->isVisible(), mapOpen);
    QVERIFY(!Find<shell::BoardPrompt>("boardPrompt")->isVisible());
}

void TestGameWindow::noWelcomeForALevelNamedOrBeforeAnyWin() {
    MakePack(2);
    MakeWindow();
    // The welcome would come with the word, once the window is on screen.
    QTRY_COMPARE(speech_.events, QStringList{"play"});
    QVERIFY(!Find<shell::WelcomeCard>("welcomeCard")->isVisible());
    Trigger("mnuNext");
    Trigger("mnuCheck");  // a win, in a game that did not start with one
    QVERIFY(!Find<shell::WelcomeCard>("welcomeCard")->isVisible());
    window_.reset();
    speech_ = {};
    MakeWindow(LevelPath("level1.bdt"));
    QTRY_COMPARE(speech_.events, QStringList{"play"});
    QVERIFY(!Find<shell::WelcomeCard>("welcomeCard")->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QCOMPARE(PlayingName(), QStringLiteral("level1.bdt"));
}

void TestGameWindow::everyLevelWonWelcomesWithTheMap() {
    MakePack(2);
    WinInAFirstRun({"level1.bdt", "levels/02.bdt"});
    MakeWindow();
    QTRY_VERIFY(Find<shell::WelcomeCard>("welcomeCard")->isVisible());
    QVERIFY(Find<QLabel>("welcomeMessage")->text().contains(QStringLiteral("全部 2 关")));
    QVERIFY(!Find<QPushButton>("welcomeMap")->isVisible());
    QVERIFY(!Find<QLabel>("welcomeNextPicture")->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Enter);
    auto* map = Find<shell::LevelMapView>("levelMap");
    QVERIFY(map->isVisible() && !Find<shell::WelcomeCard>("welcomeCard")->isVisible());
    QVERIFY(!map->levels().next.has_value());
    QCOMPARE(map->choice(), (Spot{0, 0}));  // on the level in play
}

void TestGameWindow::theMapOpensByF2AndPlaysTheChosenLevel() {
    MakePack(3);
    const QString animals = QDir(common::UserLevelFolder()).filePath("animals");
    QVERIFY(QDir().mkpath(animals));
    shell_test::WriteLevel(QDir(animals).filePath("pig.bdt"), GrassLevel(), "PIG");
    MakeWindow();
    Trigger("mnuCheck");
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());

    // F2 is a command: it opens the map and, unlike any key the rules see, hides no banner.
    QTest::keyClick(window_.get(), Qt::Key_F2);
    auto* map = Find<shell::LevelMapView>("levelMap");
    QVERIFY(map->isVisible());
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    QCOMPARE(map->geometry(), QRect(0, 0, 640, 431));
    QCOMPARE(map->levels().packs.size(), 2u);
    QCOMPARE(map->levels().packs[0].wonCount(), 1);
    QCOMPARE(map->choice(), (Spot{0, 1}));  // the next level to play

    // The arrows move the choice, never the man, and run on from one pack into the next.
    const struct {
        Qt::Key key;
        Spot choice;
    } moves[] = {{Qt::Key_Right, {0, 2}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, 0}},
                 {Qt::Key_Down, {1, 0}},  {Qt::Key_Down, {1, 0}},  {Qt::Key_Left, {0, 2}}};
    for (const auto& move : moves) {
        QTest::keyClick(window_.get(), move.key);
        QCOMPARE(map->choice(), move.choice);
    }
    QCOMPARE(window_->state().manCell(), 46);
    QCOMPARE(window_->state().currentManPicture(), Picture::ManStart);

    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!map->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("03.bdt"));
    QCOMPARE(window_->state().manCell(), 46);

    // Escape closes it, F2 again too; a click on a level plays it.
    Trigger("mnuMap");
    QVERIFY(map->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!map->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QVERIFY(!map->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("03.bdt"));
    QTest::keyClick(window_.get(), Qt::Key_F2);
    QTest::mouseClick(map, Qt::LeftButton, {}, map->TileRect({1, 0}).center());
    QVERIFY(!map->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("pig.bdt"));
    QCOMPARE(Find<QLabel>("lblMakeThisWord")->text(), QStringLiteral("PIG 猪"));
}

void TestGameWindow::theEndOfAPackIsCelebrated() {
    MakePack(2);
    MakeWindow();
    auto* card = Find<shell::EndCard>("endCard");
    Trigger("mnuCheck");
    QVERIFY(!card->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Return);  // the prompt's next level: the last
    Trigger("mnuCheck");
    QVERIFY(card->isVisible());
    QVERIFY(!Find<shell::BoardPrompt>("boardPrompt")->isVisible());
    QCOMPARE(sounds_.fanfares, 1);
    QCOMPARE(Stars(card->stars()), QStringLiteral("**"));

    // Its keys are its own: the arrows do nothing, Escape puts it aside and hides no banner.
    QTest::keyClick(window_.get(), Qt::Key_Left);
    QCOMPARE(window_->state().manCell(), 46);
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!card->isVisible());
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    window_->Refresh();
    QVERIFY(!card->isVisible());

    // Another right spelling celebrates again; Enter goes to the map, which the card then leaves.
    Trigger("mnuCheck");
    QVERIFY(card->isVisible());
    QCOMPARE(sounds_.fanfares, 2);
    QTest::keyClick(window_.get(), Qt::Key_Enter);
    auto* map = Find<shell::LevelMapView>("levelMap");
    QVERIFY(map->isVisible() && !card->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    QVERIFY(!map->isVisible() && !card->isVisible());
    Trigger("mnuCheck");
    QTest::mouseClick(card->closeButton(), Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QCOMPARE(sounds_.fanfares, 3);
}

// The last level won first: no celebration, but the levels left and the way back to the first of
// them. Won in order from there, the pack is celebrated, and its big button goes on to the next
// pack.
void TestGameWindow::theEndOfAPackWithLevelsLeftSendsTheChildBackThenOn() {
    MakePack(3);
    const QString animals = QDir(common::UserLevelFolder()).filePath("animals");
    QVERIFY(QDir().mkpath(animals));
    shell_test::WriteLevel(QDir(animals).filePath("pig.bdt"), GrassLevel(), "PIG");
    MakeWindow();
    auto* card = Find<shell::EndCard>("endCard");
    desktop_.levelAnswer = LevelPath("levels/03.bdt");
    Trigger("mnuOpen");
    Trigger("mnuCheck");
    QVERIFY(card->isVisible());
    QCOMPARE(sounds_.fanfares, 0);
    QCOMPARE(Stars(card->stars()), QStringLiteral("..*"));
    QVERIFY2(Find<QLabel>("endMessage")->text().contains(QStringLiteral("第 1、2 关")),
             qPrintable(Find<QLabel>("endMessage")->text()));
    QCOMPARE(card->goButton()->text(), QStringLiteral(" 去玩第 1 关"));
    // Over the cells, the top bar and the bottom row in sight.
    const QRect cells(0, 46, 640, 385);
    QVERIFY(cells.contains(card->geometry()));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!card->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("level1.bdt"));

    for (const char* next : {"02.bdt", "03.bdt"}) {
        Trigger("mnuCheck");
        QTest::keyClick(window_.get(), Qt::Key_Return);  // the prompt's next level
        QCOMPARE(PlayingName(), QString::fromLatin1(next));
    }
    Trigger("mnuCheck");
    QVERIFY(card->isVisible());
    QCOMPARE(sounds_.fanfares, 1);
    QCOMPARE(Stars(card->stars()), QStringLiteral("***"));
    QCOMPARE(card->goButton()->text(), QStringLiteral(" 下一关"));
    QVERIFY(cells.contains(card->geometry()));
    QVERIFY(card->mapButton()->isVisible() && !card->closeButton()->isVisible());
    QVERIFY(Find<QAction>("mnuNext")->isEnabled());
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!card->isVisible());
    QCOMPARE(PlayingName(), QStringLiteral("pig.bdt"));
}

void TestGameWindow::fileDialogsListDetailsInChinese() {
    QVERIFY(QDir(folder_->path()).mkdir("levels"));
    QFileDialog dialog(nullptr, QString(), folder_->path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    common::ShowFileDetailsInChinese(dialog);
    auto* files = dialog.findChild<QFileSystemModel*>();
    QVERIFY(files != nullptr);
    QAbstractItemModel* shown = dialog.proxyModel();
    const QString level = LevelPath("level1.bdt");
    auto column = [&](const QString& path, int c) {
        const QModelIndex name = dialog.proxyModel()->mapFromSource(files->index(path));
        return shown->index(name.row(), c, name.parent()).data().toString();
    };
    QTRY_VERIFY(!column(level, 1).isEmpty());
    QCOMPARE(column(level, 1), QStringLiteral("304 字节"));
    QCOMPARE(column(LevelPath("levels"), 2), QStringLiteral("文件夹"));
    QCOMPARE(column(level, 3),
             QLocale(QLocale::Chinese, QLocale::China)
                 .toString(QFileInfo(level).lastModified(), QLocale::ShortFormat));
}

void TestGameWindow::backspaceAndCtrlZTakeBackMovesAndNeverReachTheRules() {
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* undo = Find<QAction>("mnuUndo");
    QVERIFY(!undo->isEnabled());
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QTest::keyClick(window_.get(), Qt::Key_Right);
    QCOMPARE(window_->state().manCell(), 67);
    QVERIFY(undo->isEnabled());
    Trigger("mnuCheck");
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());

    QTest::keyClick(window_.get(), Qt::Key_Backspace);
    QCOMPARE(window_->state().manCell(), 66);
    QVERIFY(!Find<QLabel>("lblRIGHT")->isVisible());
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->state().manCell(), 46);
    QVERIFY(!undo->isEnabled());

    // With nothing to take back the keys still belong to the command: the banner stays.
    Trigger("mnuCheck");
    QTest::keyClick(window_.get(), Qt::Key_Backspace);
    QVERIFY(Find<QLabel>("lblRIGHT")->isVisible());
    QCOMPARE(window_->state().currentManPicture(), Picture::ManStart);
}

void TestGameWindow::theLevelDialogListsLevelFilesFromTheFolderGiven() {
    shell_test::WriteLevel(LevelPath("OTHER.BDT"), GrassLevel(), "DOG");
    QFileDialog* shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Choose a Level."));
        QCOMPARE(shown->nameFilters(),
                 (QStringList{QStringLiteral("文件 (*.BDT)"), QStringLiteral("All files (*)")}));
        QCOMPARE(shown->directory().absolutePath(), folder_->path());
        QCOMPARE(shown->fileMode(), QFileDialog::ExistingFile);
        shown->selectFile(QStringLiteral("OTHER.BDT"));
        QMetaObject::invokeMethod(shown, "accept");
    });
    shell::QtDesktop desktop;
    QCOMPARE(desktop.AskForLevel(nullptr, folder_->path()), LevelPath("OTHER.BDT"));
    QVERIFY(shown);
}

void TestGameWindow::aHintPointsTheWayAndNeverReachesTheRules() {
    // The man must dig down and push the t under the a to spell "at".
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows[0] = "MBB";
    rows[1] = "---";
    rows[2] = ".t";
    rows[3] = ".-";
    rows[11] = ".a";
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "AT");
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* arrow = Find<shell::HintArrow>("hintArrow");
    QTest::keyClick(window_.get(), Qt::Key_H);
    QTRY_VERIFY(arrow->isVisible());
    QCOMPARE(window_->session().hint(), solver::Hint::Down);
    QCOMPARE(sounds_.chimes, 1);
    QCOMPARE(window_->state().currentManPicture(), Picture::ManStart);

    // Moving puts the arrow away; the button in the menu bar asks again.
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QVERIFY(!arrow->isVisible());
    QTest::mouseClick(Find<QToolButton>("hintButton"), Qt::LeftButton);
    QTRY_VERIFY(arrow->isVisible());
    QVERIFY(window_->session().hint().has_value());
}

void TestGameWindow::aHintWithNoWayOnOffersToTakeBackOrStartAgain() {
    std::vector<std::string> rows = GrassLevel();
    rows[1] = "-----B--------------";
    rows[2] = "-----M--------------";
    rows[3] = "-----.--------------";
    shell_test::WriteLevel(LevelPath("level1.bdt"), rows, "CAT");
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* prompt = Find<shell::BoardPrompt>("boardPrompt");
    // Stepping down under the boulder: the next gravity tick crushes the man.
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QTRY_VERIFY(window_->state().isDead());
    Trigger("mnuHint");
    QTRY_COMPARE(prompt->button()->text(), QStringLiteral(" 撤销一步"));
    QVERIFY(prompt->alternative()->isVisible());
    QCOMPARE(prompt->alternative()->text(), QStringLiteral("重新开始"));

    // Taking the move back brings the man back to life where he stood.
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QVERIFY(!window_->state().isDead());
    QCOMPARE(window_->state().manCell(), 46);
    QVERIFY(!prompt->isVisible());

    // Asked again after the crush, the other button plays the level from its start.
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QTRY_VERIFY(window_->state().isDead());
    Trigger("mnuHint");
    QTRY_VERIFY(prompt->alternative()->isVisible());
    QTest::mouseClick(prompt->alternative(), Qt::LeftButton);
    QVERIFY(!window_->state().isDead());
    QCOMPARE(window_->state().picture(26), Picture::Boulder);
    QVERIFY(!prompt->isVisible());
}

// The spelled word's hint points up at 审核结果 from under it, over the board, however large the
// picture is drawn.
void TestGameWindow::theHintPointsAtTheCheckAtAnySize() {
    MakeWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    auto* board = Find<shell::BoardView>("Image1");
    auto* arrow = Find<shell::HintArrow>("hintArrow");
    auto* check = Find<shell::HotArea>("imgCheck");
    const std::function<void()> sizes[] = {
        [] {},
        [&] { ResizeWindowTo(WindowFor(64)); },
        [&] {
            Trigger("mnuFullScreen");
            QTRY_VERIFY(window_->isFullScreen());
            QTRY_VERIFY(board->scale().cellPixels() != 64);
        },
    };
    for (const auto& size : sizes) {
        size();
        QTest::keyClick(window_.get(), Qt::Key_H);
        QTRY_VERIFY(arrow->isVisible());
        QCOMPARE(window_->session().hint(), solver::Hint::Check);
        // Where the arrow's paint lands, on a clear sheet the size of the board.
        QImage sheet(arrow->size(), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        arrow->render(&sheet, {}, {}, QWidget::RenderFlags());
        QRect drawn;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                if (qAlpha(sheet.pixel(x, y)) > 0) drawn |= QRect(x, y, 1, 1);
            }
        }
        const QRect button(check->mapTo(board, QPoint()), check->size());
        const QString where = QStringLiteral("arrow %1,%2 %3x%4 at a cell of %5")
                                  .arg(drawn.x())
                                  .arg(drawn.y())
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .arg(board->scale().cellPixels());
        QVERIFY2(board->rect().contains(drawn), qPrintable(where));
        QVERIFY2(std::abs(drawn.center().x() - button.center().x()) <= button.width() / 10,
                 qPrintable(where));
        QVERIFY2(drawn.top() >= button.bottom(), qPrintable(where));
        QTest::keyClick(window_.get(), Qt::Key_Left);  // a move puts the arrow away
        QVERIFY(!arrow->isVisible());
    }
}

QTEST_MAIN(TestGameWindow)
#include "test_game_window.moc"
