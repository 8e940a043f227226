// The game window with its real sound: what is heard, and that setting the sound up never holds
// a frame back.
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <memory>

#include "game/shell/game_window.h"
#include "game/shell/sdl_cue_player.h"
#include "game/shell/voices.h"
#include "game/shell/welcome_card.h"
#include "game/shell/window_sound.h"
#include "shell_fixture.h"
#include "tests/game/shell/wav_fixture.h"

namespace {

// The man on grass, free to step, beside the letters of CAT.
std::vector<std::string> GrassLevel() {
    std::vector<std::string> rows(12, std::string(20, '-'));
    rows[2] = "-----M--------------";
    rows[5] = "-----cat------------";
    return rows;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

}  // namespace

class TestWindowSound : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void welcomeIsDrawnWhileTheSoundIsStillSettingUp();
    void theVoiceIsChosenInTheSoundMenuAndRemembered();

  private:
    QByteArray Played() const {
        QFile file(out_.filePath("played.raw"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir home_;
    QTemporaryDir out_;
    std::unique_ptr<QTemporaryDir> folder_;
    shell_test::FakeDesktop desktop_;
};

void TestWindowSound::initTestCase() {
    qputenv("HOME", QFile::encodeName(home_.path()));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(out_.filePath("played.raw")));
    std::string error;
    QVERIFY2(shell::OpenVoice({}, error) != nullptr, error.c_str());
}

void TestWindowSound::init() {
    QSettings(QStringLiteral("plinkard"), QStringLiteral("Plinkard")).clear();
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).removeRecursively();
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(folder_->path()).mkpath("levels"));
    shell_test::WriteLevel(folder_->filePath("level1.bdt"), GrassLevel(), "CAT");
    shell_test::WriteLevel(folder_->filePath("levels/02.bdt"), GrassLevel(), "CAT");
}

void TestWindowSound::welcomeIsDrawnWhileTheSoundIsStillSettingUp() {
    // A first run wins level 1, so the next one starts with the welcome card.
    {
        shell_test::RecordingCues silent;
        shell::GameWindow first(folder_->path(), silent, desktop_);
        first.CheckSpelling();
    }
    shell_test::WriteConstantWav(folder_->filePath("stepfor1.wav"), 1000, shell_test::kRate);

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    shell::SdlCuePlayer sound([released] { released.wait(); });
    auto window =
        std::make_unique<shell::GameWindow>(folder_->path(), sound, desktop_, QString(), &sound);
    shell::ConnectSound(*window, sound, folder_->path());
    auto* card = window->findChild<shell::WelcomeCard*>(QStringLiteral("welcomeCard"));
    PaintCounter painted;
    card->installEventFilter(&painted);
    window->show();
    QTRY_VERIFY(card->isVisible() && painted.count > 0);

    // A step while the sound is held back is not heard, not even once the sound is ready.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QCOMPARE(window->state().manCell(), 47);
    release.set_value();
    sound.AwaitLoaded();
    QVERIFY(!sound.Playing());
    // The word asked for at the start waited for the device, and is heard.
    QTRY_VERIFY(sound.SpeechPlaying());
    // Steps from now on are heard at once.
    QTest::keyClick(window.get(), Qt::Key_Right);
    QVERIFY(sound.Playing());
    window.reset();
}

void TestWindowSound::theVoiceIsChosenInTheSoundMenuAndRemembered() {
    shell_test::RecordingCues cues;
    shell_test::RecordingSpeech speech;
    // The voices tell themselves apart by their rates.
    std::string error;
    const int natural =
        shell::VoiceOffers()[0].voice().Open(error) ? shell::VoiceOffers()[0].voice().rate() : 0;
    const int other =
        shell::VoiceOffers()[1].voice().Open(error) ? shell::VoiceOffers()[1].voice().rate() : 0;
    QVERIFY(natural > 0 && other > 0 && natural != other);
    auto window =
        std::make_unique<shell::GameWindow>(folder_->path(), cues, desktop_, QString(), &speech);
    auto item = [&](int i) {
        return window->findChild<QAction*>(QStringLiteral("mnuVoice-") +
                                           shell::VoiceOffers()[i].key);
    };
    // Nothing chosen yet: the most natural voice.
    QVERIFY(item(0)->isChecked() && !item(1)->isChecked());
    window->session().SayWord();
    QTRY_COMPARE(speech.lastRate, natural);
    item(1)->trigger();
    QVERIFY(!item(0)->isChecked() && item(1)->isChecked());
    window->session().SayWord();
    QTRY_COMPARE(speech.lastRate, other);

    window =
        std::make_unique<shell::GameWindow>(folder_->path(), cues, desktop_, QString(), &speech);
    QVERIFY(item(1)->isChecked());
    speech.lastRate = 0;
    window->session().SayWord();
    QTRY_COMPARE(speech.lastRate, other);
}

QTEST_MAIN(TestWindowSound)
#include "test_window_sound.moc"
