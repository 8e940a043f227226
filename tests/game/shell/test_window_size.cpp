// The window's size for a child: controls that grow with the picture, the size of the first start,
// and the first level's own help for a child who does not yet know the arrows.
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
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
    // The window manager's frame may move it by a pixel or two.
    QVERIFY((window_->geometry().center() - screen.center()).manhattanLength() <= 4);
}

void TestWindowSize::controlsGrowWithThePicture_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("leastButton");  // the least height of a card's buttons
    QTest::newRow("1x") << QSize(640, 456) << 20;
    QTest::newRow("2x") << QSize(1280, 912) << 40;
    QTest::newRow("full screen") << QSize(1920, 1080) << 48;
}

void TestWindowSize::controlsGrowWithThePicture() {
    QFETCH(QSize, window);
    QFETCH(int, leastButton);
    MakeWindow();
    // No smaller than the window can be: the menu bar's height differs between fonts.
    window = window.expandedTo(window_->minimumSizeHint());
    window_->resize(window);
    QTRY_COMPARE(window_->size(), window);
    const int cell = Find<shell::BoardView>("Image1")->scale().cellPixels();

    // The word to spell is at least half as tall as a tile.
    auto* caption = Find<QLabel>("lblMakeThisWord");
    QVERIFY2(
        caption->fontInfo().pixelSize() * 2 >= cell,
        qPrintable(
            QStringLiteral("%1 for cells of %2").arg(caption->fontInfo().pixelSize()).arg(cell)));

    // A card's buttons: the one offered after a right spelling.
    QTest::keyClick(window_.get(), Qt::Key_Space);
    auto* prompt = window_->findChild<shell::BoardPrompt*>();
    QTRY_VERIFY(prompt->isVisible());
    for (const QPushButton* button : prompt->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        QVERIFY2(button->height() >= leastButton, qPrintable(button->objectName()));
    }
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
