// Children in the real game window: who plays, each child's record apart, 儿童模式 and the daily
// limit, with the record in a home of the test's own and the clock in the test's hands.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <ctime>
#include <memory>

#include "common/file_names.h"
#include "common/state_folders.h"
#include "game/shell/child_switcher.h"
#include "game/shell/game_window.h"
#include "game/shell/gate_dialog.h"
#include "game/shell/level_map_view.h"
#include "game/shell/picker_card.h"
#include "game/shell/play_limit.h"
#include "game/shell/qt_settings.h"
#include "game/shell/record_file.h"
#include "game/shell/rest_card.h"
#include "game/shell/welcome_card.h"
#include "game/store/child_book.h"
#include "game/store/store.h"
#include "shell_fixture.h"

namespace {

using namespace std::chrono_literals;

// The man in cell 46 on grass, "cat" spelled: checking the spelling wins at once.
std::vector<std::string> WonLevel() {
    std::vector<std::string> rows(12, std::string(20, '-'));
    rows[2] = "-----M--------------";
    rows[5] = "-----cat------------";
    return rows;
}

class FakeClock : public family::Clock {
  public:
    std::chrono::steady_clock::time_point Now() const override { return now; }
    std::string Today() const override { return today; }
    std::chrono::steady_clock::time_point now{};
    std::string today = "2026-12-14";
};

class FixedDayClock : public store::Clock {
  public:
    explicit FixedDayClock(std::time_t now) : now_(now) {}
    std::time_t Now() const override { return now_; }

  private:
    std::time_t now_;
};

class TestChildrenWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneChildPlaysWithoutBeingAsked();
    void thePickerTakesArrowsEnterAndClicks();
    void aChildNamedOnTheCommandLineIsFoundOrAdded();
    void eachChildKeepsTheirOwnWinsAndChoices();
    void twoWindowsOfOneChildKeepBothWins();
    void childModeHidesTheWayOutAndSurvivesARestart();
    void theDailyLimitStopsPlayUntilTomorrow();
    void aWordDueComesBackAsTodaysReview();

  private:
    std::unique_ptr<shell::GameWindow> MakeWindow(const QString& child = QString());
    // The record, opened as the game opens it, with these children added after 宝宝.
    std::unique_ptr<store::ChildBook> Family(const std::vector<std::string>& names);
    std::filesystem::path RecordPath() const {
        return common::PathOf(shell::RecordFile::DefaultFolder()) / "record.db";
    }
    static bool Won(shell::GameWindow& window, const QString& level);

    QTemporaryDir home_;
    std::unique_ptr<QTemporaryDir> folder_;
    shell_test::RecordingCues cues_;
    shell_test::FakeDesktop desktop_;
};

void TestChildrenWindow::initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestChildrenWindow::init() {
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    folder_ = std::make_unique<QTemporaryDir>();
    desktop_ = {};
    for (const char* name : {"level1.bdt", "two.bdt"}) {
        shell_test::WriteLevel(folder_->filePath(QString::fromLatin1(name)), WonLevel(), "CAT");
    }
}

void TestChildrenWindow::cleanup() { folder_.reset(); }

std::unique_ptr<shell::GameWindow> TestChildrenWindow::MakeWindow(const QString& child) {
    auto window = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_);
    if (!child.isEmpty()) window->PlayAs(child);
    window->ShowAsLeft(false);
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    // The family is started once the first frame is on screen.
    QTest::qWait(50);
    return window;
}

std::unique_ptr<store::ChildBook> TestChildrenWindow::Family(
    const std::vector<std::string>& names) {
    store::Store::Opened opened = store::Store::Open(RecordPath());
    if (!opened.store) return nullptr;
    std::unique_ptr<store::ChildBook> book = store::ChildBook::Open(RecordPath());
    for (const std::string& name : names) book->Add(name, family::FreeFace(book->Children()));
    return book;
}

bool TestChildrenWindow::Won(shell::GameWindow& window, const QString& level) {
    const session::Pack pack = window.session().PackInPlay();
    for (const session::PackLevel& entry : pack.levels) {
        if (entry.path.filename() == common::PathOf(level)) return entry.won;
    }
    return false;
}

void TestChildrenWindow::oneChildPlaysWithoutBeingAsked() {
    const auto window = MakeWindow();
    QVERIFY(window);
    shell::ChildSwitcher* children = window->childSwitcher();
    QTRY_VERIFY(children->child().has_value());
    QCOMPARE(children->child()->name, std::string("宝宝"));
    QVERIFY(!children->picker()->isVisible());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("mnuSwitchChild"))->isEnabled());
    QVERIFY(window->findChild<QToolButton*>(QStringLiteral("childFace"))->isHidden());
}

void TestChildrenWindow::thePickerTakesArrowsEnterAndClicks() {
    const auto book = Family({"小明", "小红"});
    QVERIFY(book);
    shell::QtSettings().SetNumber("family/lastChild", 3);
    const auto window = MakeWindow();
    QVERIFY(window);
    shell::PickerCard* picker = window->childSwitcher()->picker();
    QTRY_VERIFY(picker->isVisible());
    QCOMPARE(picker->tiles().size(), std::size_t{3});
    // The child who played last comes first, and is the one the arrows start from.
    QCOMPARE(picker->tiles()[0]->child().name, std::string("小红"));
    QVERIFY(picker->tiles()[0]->chosen());
    // Nobody plays while the picker is up: the arrows move round the faces, not the man.
    const int man = window->state().manCell();
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Right);  // stops at the last face
    QTest::keyClick(window.get(), Qt::Key_Left);
    QCOMPARE(window->state().manCell(), man);
    QCOMPARE(picker->chosenIndex(), 1);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QVERIFY(!picker->isVisible());
    QCOMPARE(window->session().child(), 1);  // 宝宝, second in the picker
    QCOMPARE(shell::QtSettings().Number("family/lastChild", 0), 1);

    // 换个小朋友 brings it back, the child playing first; a click on another face picks them.
    window->findChild<QAction*>(QStringLiteral("mnuSwitchChild"))->trigger();
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->tiles()[0]->child().id, 1);
    QTest::mouseClick(picker->tiles()[2], Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QCOMPARE(window->session().child(), picker->tiles()[2]->child().id);
    // The child picked is seen while they play, and their face is the way back to the picker.
    const QString name = QString::fromStdString(picker->tiles()[2]->child().name);
    QVERIFY(window->windowTitle().startsWith(name));
    auto* face = window->findChild<QToolButton*>(QStringLiteral("childFace"));
    QVERIFY(!face->isHidden() && !face->icon().isNull());
    face->click();
    QVERIFY(picker->isVisible());
}

void TestChildrenWindow::aChildNamedOnTheCommandLineIsFoundOrAdded() {
    QVERIFY(Family({"小明", "小红"}));
    {
        const auto window = MakeWindow(QStringLiteral("小红"));
        QVERIFY(window);
        QTRY_VERIFY(window->childSwitcher()->child().has_value());
        QCOMPARE(window->childSwitcher()->child()->id, 3);
        QVERIFY(!window->childSwitcher()->picker()->isVisible());
    }
    {
        const auto window = MakeWindow(QStringLiteral("乐乐"));
        QVERIFY(window);
        QTRY_VERIFY(window->childSwitcher()->child().has_value());
        QCOMPARE(window->childSwitcher()->child()->name, std::string("乐乐"));
        QCOMPARE(window->session().child(), window->childSwitcher()->child()->id);
    }
    const auto book = store::ChildBook::Open(RecordPath());
    QCOMPARE(book->Children().size(), std::size_t{4});
    // A second start with the same name is the same child, never a second 乐乐.
    const auto again = MakeWindow(QStringLiteral("乐乐"));
    QTRY_VERIFY(again->childSwitcher()->child().has_value());
    QCOMPARE(again->childSwitcher()->child()->id, 4);
    QCOMPARE(book->Children().size(), std::size_t{4});
}

void TestChildrenWindow::eachChildKeepsTheirOwnWinsAndChoices() {
    QVERIFY(Family({"小明"}));
    const auto window = MakeWindow(QStringLiteral("宝宝"));
    QVERIFY(window);
    QTRY_VERIFY(window->childSwitcher()->child().has_value());
    QAction* autoSay = window->findChild<QAction*>(QStringLiteral("mnuAutoSay"));
    autoSay->setChecked(false);
    window->CheckSpelling();
    QVERIFY(Won(*window, QStringLiteral("level1.bdt")));

    window->AskWhoPlays();
    shell::PickerCard* picker = window->childSwitcher()->picker();
    QCOMPARE(picker->tiles()[1]->child().name, std::string("小明"));
    QTest::mouseClick(picker->tiles()[1], Qt::LeftButton);
    QVERIFY(!Won(*window, QStringLiteral("level1.bdt")));
    QVERIFY(autoSay->isChecked());

    window->AskWhoPlays();
    QTest::keyClick(window.get(), Qt::Key_Right);
    QTest::keyClick(window.get(), Qt::Key_Return);
    QCOMPARE(window->childSwitcher()->child()->name, std::string("宝宝"));
    QVERIFY(Won(*window, QStringLiteral("level1.bdt")));
    QVERIFY(!autoSay->isChecked());
}

void TestChildrenWindow::twoWindowsOfOneChildKeepBothWins() {
    const auto first = MakeWindow();
    const auto second = MakeWindow();
    QVERIFY(first && second);
    QTRY_VERIFY(first->childSwitcher()->child() && second->childSwitcher()->child());
    desktop_.levelAnswer = folder_->filePath(QStringLiteral("two.bdt"));
    second->ChooseLevel();
    first->CheckSpelling();
    second->CheckSpelling();
    // Each window sees the other's win as soon as it looks: nothing is held from its start.
    QVERIFY(Won(*first, QStringLiteral("level1.bdt")));
    QVERIFY(Won(*second, QStringLiteral("level1.bdt")));
    const auto third = MakeWindow();
    QVERIFY(third);
    desktop_.levelAnswer = folder_->filePath(QStringLiteral("two.bdt"));
    third->ChooseLevel();
    QVERIFY(Won(*third, QStringLiteral("two.bdt")));
    QVERIFY(Won(*third, QStringLiteral("level1.bdt")));
}

void TestChildrenWindow::childModeHidesTheWayOutAndSurvivesARestart() {
    {
        const auto window = MakeWindow();
        QVERIFY(window);
        window->SetChildMode(true);
    }
    const auto window = MakeWindow();
    QVERIFY(window);
    QVERIFY(window->childMode());
    for (const char* hidden : {"mnuEdit", "mnuExit"}) {
        QVERIFY2(!window->findChild<QAction*>(QString::fromLatin1(hidden))->isVisible(), hidden);
    }
    QVERIFY(window->findChild<QAction*>(QStringLiteral("mnuParents"))->isVisible());
    // 选择关卡 opens the map of the packs, never the file dialog.
    window->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
    QVERIFY(desktop_.askedFolders.isEmpty());
    QVERIFY(window->findChild<shell::LevelMapView*>()->isVisible());

    // Closing asks the gate; a wrong answer keeps the window open, the right one lets it close.
    shell_test::AnswerNextGate(false);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    shell_test::AnswerNextGate(true);
    QVERIFY(window->close());

    const auto after = MakeWindow();
    after->SetChildMode(false);
    QVERIFY(after->findChild<QAction*>(QStringLiteral("mnuExit"))->isVisible());
    after->ChooseLevel();
    QCOMPARE(desktop_.askedFolders.size(), 1);
}

void TestChildrenWindow::theDailyLimitStopsPlayUntilTomorrow() {
    const auto book = Family({"小明"});
    {
        // A level won before the limit was set: each run from now on is welcomed back.
        const auto before = MakeWindow(QStringLiteral("小明"));
        QTRY_VERIFY(before->childSwitcher()->child().has_value());
        before->CheckSpelling();
    }
    book->SetChoice(2, family::kDailyMinutes, "1");
    const auto window = MakeWindow(QStringLiteral("小明"));
    QVERIFY(window);
    QTRY_VERIFY(window->childSwitcher()->child().has_value());
    FakeClock clock;
    shell::PlayLimit* limit = window->playLimit();
    limit->UseClock(clock);
    QApplication::setActiveWindow(window.get());
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window.get(), Qt::Key_Right);  // a try under way: the man has moved
    const int man = window->state().manCell();
    for (int k = 0; k < 5; ++k) {
        clock.now += 10s;
        limit->Count();
    }
    QVERIFY(!limit->resting());
    clock.now += 10s;
    limit->Count();
    QVERIFY(limit->resting());
    QVERIFY(limit->card()->isVisible());
    // The moves have stopped, and the level is in the record as left.
    QTest::keyClick(window.get(), Qt::Key_Right);
    window->CheckSpelling();
    QCOMPARE(window->state().manCell(), man);
    store::Store::Opened opened = store::Store::Open(RecordPath());
    const auto tries = opened.store->Tries(2);
    QVERIFY(tries && !tries->empty());
    QCOMPARE(tries->back().attempt.result, store::Result::Left);

    // Another run of the same child that day rests at once.
    {
        const auto other = MakeWindow(QStringLiteral("小明"));
        QTRY_VERIFY(other->childSwitcher()->child().has_value());
        other->playLimit()->UseClock(clock);
        QVERIFY(other->playLimit()->resting());
        // The welcome waits behind the rest card instead of covering it.
        QCOMPARE(other->session().offer(), session::Offer::AllWon);
        QVERIFY(!other->findChild<shell::WelcomeCard*>()->isVisible());
    }

    // The next morning the card goes and the man moves again.
    QApplication::setActiveWindow(window.get());
    QTRY_VERIFY(window->isActiveWindow());
    clock.today = "2026-12-15";
    limit->Count();
    QVERIFY(!limit->resting());
    QTest::keyClick(window.get(), Qt::Key_Right);
    QVERIFY(window->state().manCell() != man);

    // A grown-up past the gate lets play go on the same day.
    for (int k = 0; k < 6; ++k) {
        clock.now += 10s;
        limit->Count();
    }
    QVERIFY(limit->resting());
    shell_test::AnswerNextGate(true);
    limit->card()->grownUpButton()->click();
    QVERIFY(!limit->resting());
    clock.now += 10s;
    limit->Count();
    QVERIFY(!limit->resting());
}

void TestChildrenWindow::aWordDueComesBackAsTodaysReview() {
    {
        // Spelled cleanly today: CAT is due again a few days on.
        const auto window = MakeWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->childSwitcher()->child().has_value());
        window->CheckSpelling();
        QVERIFY(Won(*window, QStringLiteral("level1.bdt")));
    }
    const auto soon = [](int days) {
        return FixedDayClock(std::time(nullptr) + static_cast<std::time_t>(days) * 24 * 60 * 60);
    };
    const auto welcomed = [&](const store::Clock& clock) {
        auto window = std::make_unique<shell::GameWindow>(folder_->path(), cues_, desktop_);
        window->UseClock(clock);
        window->ShowAsLeft(false);
        return window;
    };
    const QWidget* card = nullptr;
    {
        // Tomorrow nothing is due yet: the welcome offers no review.
        const FixedDayClock tomorrow = soon(1);
        const auto window = welcomed(tomorrow);
        card = window->findChild<QWidget*>(QStringLiteral("welcomeCard"));
        QTRY_VERIFY(card->isVisible());
        QTest::qWait(200);
        QVERIFY(!card->findChild<QPushButton*>(QStringLiteral("welcomeReview"))->isVisible());
    }
    const FixedDayClock later = soon(4);
    const auto window = welcomed(later);
    card = window->findChild<QWidget*>(QStringLiteral("welcomeCard"));
    QTRY_VERIFY(card->isVisible());
    auto* review = card->findChild<QPushButton*>(QStringLiteral("welcomeReview"));
    QTRY_VERIFY_WITH_TIMEOUT(review->isVisible(), 30000);
    QCOMPARE(review->text().trimmed(), QStringLiteral("今日复习 (1 个单词)"));
    // One row more, and the card still within the board, as large as it grows.
    window->resize(window->size() * 2);
    QTRY_COMPARE(card->parentWidget()->width(), 2 * 640);
    QTRY_VERIFY(card->parentWidget()->rect().contains(card->geometry()));

    const std::filesystem::path folder =
        session::ReviewFolder(session::ReviewHome(common::DataFolder(), store::kFirstChild),
                              store::LocalDay(later.Now()));
    review->click();
    QCOMPARE(window->session().levelPath()->parent_path(), folder);
    QCOMPARE(QString::fromStdString(window->state().word()).toUpper(), QStringLiteral("CAT"));

    // The map lists it among the packs, by the name the welcome gave it, not by its date.
    window->OpenMap();
    auto* map = window->findChild<shell::LevelMapView*>();
    QVERIFY(map->isVisible());
    const std::vector<session::Pack>& packs = map->levels().packs;
    const auto listed = std::find_if(packs.begin(), packs.end(), [&](const session::Pack& pack) {
        return pack.folder == folder;
    });
    QVERIFY(listed != packs.end());
    QCOMPARE(QString::fromStdString(listed->title), QStringLiteral("今日复习 (1 个单词)"));
}

}  // namespace

QTEST_MAIN(TestChildrenWindow)
#include "test_children_window.moc"
