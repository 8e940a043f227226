// The window's size for a child: controls that grow with the picture, the size of the first start,
// and the first level's own help for a child who does not yet know the arrows.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "common/state_folders.h"
#include "game/shell/board_prompt.h"
#include "game/shell/board_view.h"
#include "game/shell/first_steps.h"
#include "game/shell/game_window.h"
#include "game/shell/hint_arrow.h"
#include "game/shell/scale.h"
#include "shell_fixture.h"

namespace {

// The man in cell 46 on grass, "cat" spelled in row 5.
std::vector<std::string> GrassLevel() {
    std::vector<std::string> rows(12, std::string(20, '-'));
    rows[2] = "-----M--------------";
    rows[5] = "-----cat------------";
    return rows;
}

}  // namespace

class TestWindowSize : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartTakesTheLargestWholeScaleInFourFifthsOfTheScreen();
    void controlsGrowWithThePicture_data();
    void controlsGrowWithThePicture();
    void aStillChildIsShownTheFirstMove();
    void onlyTheFirstLevelOfAChildWhoWonNothingHelpsByItself();

  private:
    void MakeWindow();
    template <typename T>
    T* Find(const char* name) const {
        T* child = window_->findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) qFatal("no control named %s", name);
        return child;
    }

    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> folder_;
    shell_test::RecordingCues cues_;
    shell_test::FakeDesktop desktop_;
    std::unique_ptr<shell::GameWindow> window_;
};

void TestWindowSize::initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestWindowSize::init() {
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    folder_ = std::make_unique<QTemporaryDir>();
    shell_test::WriteLevel(folder_->filePath("level1.bdt"), GrassLevel(), "CAT");
    QVERIFY(QDir(folder_->path()).mkpath("levels"));
    shell_test::WriteLevel(folder_->filePath("levels/02.bdt"), GrassLevel(), "CAT");
}

void TestWindowSize::cleanup() {
    window_.reset();
    folder_.reset();
}

void TestWindowSize::MakeWindow() {
    window_ = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_);
    window_->ShowAsLeft(false);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowSize::firstStartTakesTheLargestWholeScaleInFourFifthsOfTheScreen() {
    const QSize picture(640, 431);
    const struct {
        QSize screen;
        int times;
    } cases[] = {
        {{1920, 1080}, 2}, {{1280, 720}, 1}, {{1024, 600}, 1}, {{2560, 1440}, 2},
        {{3840, 2160}, 4}, {{800, 480}, 1},  // too small even once: the least size still
    };
    for (const auto& c : cases) {
        QCOMPARE(shell::WholeTimesWithin(c.screen * 0.8, picture), c.times);
    }
    // The window on this test's screen: that many times the picture, the menu bar above it, and
    // in the middle of the screen.
    MakeWindow();
    const QRect screen = window_->screen()->availableGeometry();
    const int times = shell::WholeTimesWithin(window_->screen()->size() * 0.8, picture);
    QTRY_COMPARE(window_->centralWidget()->size(), picture * times);
    QCOMPARE(window_->size(), window_->designSize() * times);
    // The window manager's frame may move it by a pixel or two.
    QVERIFY((window_->geometry().center() - screen.center()).manhattanLength() <= 4);
}

void TestWindowSize::controlsGrowWithThePicture_data() {
    QTest::addColumn<int>("times");        // the window at that many times its default size...
    QTest::addColumn<QSize>("screen");     // ...or filling a screen of this size
    QTest::addColumn<int>("leastButton");  // the least height of any button
    QTest::newRow("1x") << 1 << QSize() << 20;
    QTest::newRow("2x") << 2 << QSize() << 40;
    QTest::newRow("full screen") << 0 << QSize(1920, 1080) << 48;
}

void TestWindowSize::controlsGrowWithThePicture() {
    QFETCH(int, times);
    QFETCH(QSize, screen);
    QFETCH(int, leastButton);
    // The man under a boulder, with room below him to step into it; "cat" spelled.
    std::vector<std::string> rows = GrassLevel();
    rows[1] = "-----B--------------";
    rows[3] = "-----.--------------";
    shell_test::WriteLevel(folder_->filePath("level1.bdt"), rows, "CAT");
    MakeWindow();
    auto* gameMenu = Find<QMenu>("mnuGame");
    const int menuWidthAtOne = gameMenu->sizeHint().width();
    const QSize window = times > 0 ? window_->designSize() * times : screen;
    window_->resize(window);
    QTRY_COMPARE(window_->size(), window);
    auto* bar = window_->menuBar();
    auto* stage = window_->centralWidget();
    QTRY_COMPARE(stage->height(), window.height() - bar->maximumHeight());
    auto* board = Find<shell::BoardView>("Image1");
    const int cell = board->scale().cellPixels();
    if (times > 0) QCOMPARE(cell, 32 * times);
    // The bar and the whole picture under it fit the window, nothing cut.
    QCOMPARE(bar->height() + stage->height(), window.height());
    QVERIFY(stage->rect().contains(board->geometry()));

    // The menus' text, in the bar and in the menus it opens, as much larger as the picture.
    const double textAtOne = QFontInfo(QApplication::font()).pixelSize();
    const int text = QFontInfo(bar->font()).pixelSize();
    QVERIFY2(std::abs(text - textAtOne * cell / 32) <= 1,
             qPrintable(QStringLiteral("%1 pixels for cells of %2").arg(text).arg(cell)));
    QCOMPARE(QFontInfo(gameMenu->font()).pixelSize(), text);
    QCOMPARE(QFontInfo(Find<QMenu>("mnuHelp")->font()).pixelSize(), text);
    // The menu as a whole, or its longest items would lose their ends to the room kept around.
    QVERIFY(gameMenu->sizeHint().width() >= shell::Scale(cell).Map(menuWidthAtOne));
    // 提示 fills the bar's height, all of it within the bar.
    auto* hint = Find<QToolButton>("hintButton");
    QVERIFY2(hint->height() >= leastButton, qPrintable(QString::number(hint->height())));
    QVERIFY(bar->rect().contains(hint->geometry()));

    // The word to spell is at least half as tall as a tile.
    auto* caption = Find<QLabel>("lblMakeThisWord");
    QVERIFY2(
        caption->fontInfo().pixelSize() * 2 >= cell,
        qPrintable(
            QStringLiteral("%1 for cells of %2").arg(caption->fontInfo().pixelSize()).arg(cell)));

    // Every card's buttons: the crush's two, the right spelling's, the end of the pack's.
    const auto buttonsAreLarge = [&](const QWidget* card) {
        QVERIFY(card->isVisible());
        for (const QPushButton* button : card->findChildren<QPushButton*>()) {
            if (!button->isVisible()) continue;
            QVERIFY2(button->height() >= leastButton,
                     qPrintable(QStringLiteral("%1 is %2 pixels high")
                                    .arg(button->objectName())
                                    .arg(button->height())));
        }
    };
    auto* prompt = window_->findChild<shell::BoardPrompt*>();
    QTest::keyClick(window_.get(), Qt::Key_Down);
    QTRY_VERIFY(window_->state().isDead());
    QVERIFY(prompt->alternative()->isVisible());
    buttonsAreLarge(prompt);
    QTest::mouseClick(prompt->alternative(), Qt::LeftButton);
    QVERIFY(!window_->state().isDead());
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QTRY_VERIFY(prompt->isVisible());
    buttonsAreLarge(prompt);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTRY_VERIFY(window_->session().levelPath()->filename() == "02.bdt");
    QTest::keyClick(window_.get(), Qt::Key_Space);
    auto* endCard = Find<QWidget>("endCard");
    QTRY_VERIFY(endCard->isVisible());
    buttonsAreLarge(endCard);
}

void TestWindowSize::aStillChildIsShownTheFirstMove() {
    MakeWindow();
    auto* steps = window_->findChild<shell::FirstSteps*>();
    auto* still = Find<QTimer>("firstStepsWait");
    QTRY_VERIFY(still->isActive());
    QCOMPARE(still->interval(), 8000);
    QVERIFY(!steps->isVisible());
    // Eight seconds later, in short: the arrow points the way and the picture says how.
    still->start(0);
    QTRY_VERIFY(steps->isVisible());
    QTRY_VERIFY(window_->session().hint().has_value());
    QVERIFY(*window_->session().hint() != solver::Hint::None);

    // A key puts the picture away and the wait begins again; the first move ends it.
    QTest::keyClick(window_.get(), Qt::Key_Alt);
    QVERIFY(!steps->isVisible());
    QVERIFY(still->isActive());
    QTest::keyClick(window_.get(), Qt::Key_Right);
    QVERIFY(!still->isActive());
}

void TestWindowSize::onlyTheFirstLevelOfAChildWhoWonNothingHelpsByItself() {
    MakeWindow();
    auto* still = Find<QTimer>("firstStepsWait");
    QTRY_VERIFY(still->isActive());
    // Another level: no help comes by itself.
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTRY_VERIFY(window_->session().levelPath()->filename() == "02.bdt");
    QVERIFY(!still->isActive());
    // Back on the first level, now that a level is won: none either.
    desktop_.levelAnswer = folder_->filePath("level1.bdt");
    window_->ChooseLevel();
    QVERIFY(window_->session().levelPath()->filename() == "level1.bdt");
    QVERIFY(!still->isActive());
}

QTEST_MAIN(TestWindowSize)
#include "test_window_size.moc"
