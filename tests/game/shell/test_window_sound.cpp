// The game window with its real sound: what is heard, and that setting the sound up never holds
// a frame back.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>

#include "common/state_folders.h"
#include "game/shell/game_window.h"
#include "game/shell/sdl_cue_player.h"
#include "game/shell/voices.h"
#include "game/shell/welcome_card.h"
#include "game/shell/window_sound.h"
#include "shell_fixture.h"
#include "tests/game/shell/wav_fixture.h"
#include "tests/support/paint_counter.h"

namespace {

// The man on grass, free to step, beside the letters of CAT.
std::vector<std::string> GrassLevel() {
    std::vector<std::string> rows(12, std::string(20, '-'));
    rows[2] = "-----M--------------";
    rows[5] = "-----cat------------";
    return rows;
}

using testing_support::PaintCounter;

}  // namespace

class TestWindowSound : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void welcomeIsDrawnWhileTheSoundIsStillSettingUp();
    void theVoiceIsChosenInTheSoundMenuAndRemembered();
    void aWrongCheckSoundsTryAgainThenTheWord();
    void theTeachersRecordingIsPlayedForTheWord();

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
    std::filesystem::remove(common::SettingsPath(common::Program::Game));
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

void TestWindowSound::aWrongCheckSoundsTryAgainThenTheWord() {
    constexpr int kAnswerFrames = 11024;
    shell_test::WriteConstantWav(folder_->filePath("TRYAGAIN.wav"), 5000, kAnswerFrames);
    shell_test::WriteLevel(folder_->filePath("dog.bdt"), GrassLevel(), "DOG");
    QFile::remove(out_.filePath("played.raw"));
    shell::SdlCuePlayer sound;
    auto window = std::make_unique<shell::GameWindow>(folder_->path(), sound, desktop_,
                                                      folder_->filePath("dog.bdt"), &sound);
    shell::ConnectSound(*window, sound, folder_->path());
    window->show();
    // The word read at the start is put aside, so that the answer is heard alone.
    QTRY_VERIFY(sound.SpeechPlaying());
    sound.StopSpeech();
    QTRY_VERIFY(!sound.SpeechPlaying());

    window->CheckSpelling();
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("lblWRONG"))->isVisible());
    // The call to try again in full, then the word said once more after it.
    QTRY_COMPARE(shell_test::CountFrames(Played(), 5000), long{kAnswerFrames});
    QTRY_VERIFY(sound.SpeechPlaying());
    const auto said = [&] {
        const QByteArray raw = Played();
        const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
        long last = -1;
        for (long i = 0; i < raw.size() / 2; ++i) {
            if (samples[i] == 5000) last = i;
        }
        long loud = 0;
        for (long i = last + 1; last >= 0 && i < raw.size() / 2; ++i) {
            if (std::abs(samples[i]) > 1000) ++loud;
        }
        return loud;
    };
    QTRY_VERIFY(said() > 2000);
    window.reset();
}

void TestWindowSound::theTeachersRecordingIsPlayedForTheWord() {
    // A word of one letter keeps the reading short: the recording, the letter, the recording.
    std::vector<std::string> rows = GrassLevel();
    rows[5] = "-----a--------------";
    shell_test::WriteLevel(folder_->filePath("a.bdt"), rows, "A");
    // Quiet, as recordings often are, and a constant that no voice says.
    constexpr int kRecordedFrames = shell_test::kRate * 3 / 10;
    shell_test::WriteConstantWav(folder_->filePath("a.wav"), 1000, kRecordedFrames);
    QFile::remove(out_.filePath("played.raw"));
    {
        shell::SdlCuePlayer sound;
        auto window = std::make_unique<shell::GameWindow>(folder_->path(), sound, desktop_,
                                                          folder_->filePath("a.bdt"), &sound);
        shell::ConnectSound(*window, sound, folder_->path());
        window->show();
        QTRY_VERIFY(sound.SpeechPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!sound.SpeechPlaying(), 10000);
    }
    // Heard twice, in place of the synthesizer's word, and brought up to the voice's loudness
    // (seven times louder: this one is quiet).
    const long heard = shell_test::CountFramesBetween(Played(), 7250, 7350);
    QVERIFY2(std::abs(heard - 2 * kRecordedFrames) < kRecordedFrames / 20,
             qPrintable(QString::number(heard)));
    // Between them, the letter said by the voice.
    QVERIFY(shell_test::CountFramesBetween(Played(), 10001, 32767) > 0);
}

QTEST_MAIN(TestWindowSound)
#include "test_window_sound.moc"
