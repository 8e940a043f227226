// Game pads, played through SDL's virtual joystick: what each button and the stick stand for, a pad
// plugged in and pulled out, and a level won with a pad alone.
#include <SDL2/SDL.h>

#include <QLabel>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "common/state_folders.h"
#include "game/shell/game_window.h"
#include "game/shell/gamepad.h"
#include "game/shell/window_gamepad.h"
#include "shell_fixture.h"

// A pad of the usual layout, attached while the test runs.
class VirtualPad {
  public:
    VirtualPad()
        : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0)),
          joystick_(SDL_JoystickOpen(index_)) {}
    ~VirtualPad() { Unplug(); }

    bool plugged() const { return joystick_ != nullptr; }
    void Set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Lean(SDL_GameControllerAxis axis, int value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    void Unplug() {
        if (joystick_ == nullptr) return;
        SDL_JoystickClose(std::exchange(joystick_, nullptr));
        SDL_JoystickDetachVirtual(index_);
    }

  private:
    int index_;
    SDL_Joystick* joystick_;
};

class TestGamepad : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAndTheStickStandForKeysAndCommands();
    void aLevelIsWonWithThePadAlone();

  private:
    // Down and up, each read by the pad as the timer would.
    void Click(SDL_GameControllerButton button) {
        pad_->Set(button, true);
        gamepad_->Poll();
        pad_->Set(button, false);
        gamepad_->Poll();
    }

    QTemporaryDir home_;
    std::unique_ptr<shell::Gamepad> gamepad_;
    std::unique_ptr<VirtualPad> pad_;
};

void TestGamepad::initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TestGamepad::init() {
    gamepad_ = std::make_unique<shell::Gamepad>();
    QVERIFY(gamepad_->SetUp());
    QCOMPARE(gamepad_->padCount(), 0);
    pad_ = std::make_unique<VirtualPad>();
    QVERIFY2(pad_->plugged(), SDL_GetError());
    gamepad_->Poll();
    QCOMPARE(gamepad_->padCount(), 1);
}

void TestGamepad::cleanup() {
    pad_.reset();
    gamepad_.reset();
}

void TestGamepad::buttonsAndTheStickStandForKeysAndCommands() {
    QStringList heard;
    const auto key = [](int k) { return QKeySequence(k).toString(); };
    connect(gamepad_.get(), &shell::Gamepad::keyPressed, this,
            [&](int k) { heard << "press " + key(k); });
    connect(gamepad_.get(), &shell::Gamepad::keyReleased, this,
            [&](int k) { heard << "release " + key(k); });
    connect(gamepad_.get(), &shell::Gamepad::undoWanted, this, [&] { heard << "undo"; });
    connect(gamepad_.get(), &shell::Gamepad::hintWanted, this, [&] { heard << "hint"; });
    connect(gamepad_.get(), &shell::Gamepad::mapWanted, this, [&] { heard << "map"; });

    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Click(SDL_CONTROLLER_BUTTON_A);
    Click(SDL_CONTROLLER_BUTTON_B);
    Click(SDL_CONTROLLER_BUTTON_Y);
    Click(SDL_CONTROLLER_BUTTON_START);
    Click(SDL_CONTROLLER_BUTTON_X);  // stands for nothing
    QCOMPARE(heard, QStringList({"press Right", "release Right", "press Return", "release Return",
                                 "undo", "hint", "map"}));

    // The stick: a lean past its dead zone is an arrow, the way it leans most; a slight lean is
    // nothing; the arrow goes up once the stick is back near the middle.
    heard.clear();
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTX, 6000);
    gamepad_->Poll();
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    gamepad_->Poll();
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTY, 12000);
    gamepad_->Poll();
    pad_->Lean(SDL_CONTROLLER_AXIS_LEFTY, 0);
    gamepad_->Poll();
    QCOMPARE(heard, QStringList({"press Down", "release Down"}));

    // Held, an arrow repeats as a held key does; a pad pulled out lets go of it.
    heard.clear();
    pad_->Set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    gamepad_->Poll();
    QTRY_VERIFY(heard.count("press Up") >= 2);
    pad_->Unplug();
    gamepad_->Poll();
    QCOMPARE(gamepad_->padCount(), 0);
    QCOMPARE(heard.last(), QStringLiteral("release Up"));
    QVERIFY(!heard.contains("release Down"));
}

void TestGamepad::aLevelIsWonWithThePadAlone() {
    // "at" to spell: the t on the grass above must come down behind the a.
    std::vector<std::string> rows(12, std::string(20, '-'));
    rows[3] = "--------t-----------";
    rows[4] = "-------M------------";
    rows[5] = "---a----------------";
    QTemporaryDir folder;
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
    shell_test::WriteLevel(folder.filePath("level1.bdt"), rows, "AT");
    shell_test::RecordingCues cues;
    shell_test::FakeDesktop desktop;
    shell::GameWindow window(folder.path(), cues, desktop);
    shell::ConnectGamepad(window, *gamepad_);
    window.ShowAsLeft(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const rules::GameState& state = window.state();

    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    QCOMPARE(state.manCell(), 109);
    // B takes the step back, and the pad goes on.
    Click(SDL_CONTROLLER_BUTTON_B);
    QCOMPARE(state.manCell(), 89);
    Click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    QTRY_COMPARE(state.picture(109), rules::LetterPicture(20));
    Click(SDL_CONTROLLER_BUTTON_A);
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("lblRIGHT"))->isVisible());
}

QTEST_MAIN(TestGamepad)
#include "test_gamepad.moc"
