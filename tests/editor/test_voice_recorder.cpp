// The teacher's recording in the editor: made, kept beside the level through saves, deleted, and
// the controls when there is no way to record.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

#include "common/file_names.h"
#include "common/sound_file.h"
#include "editor/editor_window.h"
#include "editor/sdl_sound_device.h"
#include "tests/editor/editor_test_support.h"
#include "tests/support/paint_counter.h"

using namespace Qt::StringLiterals;
namespace fs = std::filesystem;
using editor_test::FakeChecker;
using editor_test::FakeDialogs;
using editor_test::FakeLauncher;
using editor_test::FakeSound;
using editor_test::LevelBytes;
using editor_test::ReadBytes;
using editor_test::WriteBytes;

namespace {

std::vector<std::int16_t> Ramp(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>(i * 7 % 20000);
    return samples;
}

constexpr int kRate = editor::VoiceRecorder::kRate;

using testing_support::PaintCounter;

}  // namespace

class VoiceRecorderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        QVERIFY(dir_.emplace().isValid());
        dialogs_ = FakeDialogs();
        sound_ = FakeSound();
        sound_.heard = Ramp(kRate);
        form_.emplace(editor::WindowSeams{
            .dialogs = &dialogs_, .launcher = &launcher_, .checker = &checker_, .sound = &sound_});
    }
    void cleanup() { form_.reset(); }

    // Made before the first save, it waits; the save puts it beside the level, where the game
    // reads the same samples; Save As takes it along; 删除 removes it; opening shows it.
    void aRecordingFollowsTheLevelThroughItsSaves() {
        Find<QLineEdit>("Text1")->setText(u"sun"_s);
        Record();
        QVERIFY(!fs::exists(At("03-sun.wav")));
        QVERIFY(Find<QLabel>("lblRecording")->text().contains(u"保存关卡时"_s));
        QVERIFY(Find<QPushButton>("btnHEARRECORDING")->isEnabled());
        QTest::mouseClick(Find<QPushButton>("btnHEARRECORDING"), Qt::LeftButton);
        QCOMPARE(sound_.played.size(), 1u);
        QCOMPARE(sound_.played[0], Ramp(kRate));

        SaveAs("03-sun.bdt");
        std::string error;
        const common::MonoSound kept = common::ReadSoundFile(At("03-sun.wav"), error);
        QVERIFY2(error.empty(), error.c_str());
        QCOMPARE(kept.rate, kRate);
        QCOMPARE(kept.samples, Ramp(kRate));

        SaveAs("04-sun.bdt");
        QCOMPARE(ReadBytes(At("04-sun.wav")), ReadBytes(At("03-sun.wav")));

        QTest::mouseClick(Find<QPushButton>("btnDELETERECORDING"), Qt::LeftButton);
        QVERIFY(!fs::exists(At("04-sun.wav")));
        QVERIFY(fs::exists(At("03-sun.wav")));
        QVERIFY(!Find<QPushButton>("btnHEARRECORDING")->isEnabled());
        QVERIFY(!Find<QPushButton>("btnDELETERECORDING")->isEnabled());

        QVERIFY(form_->files().OpenLevelFile(common::NameOf(At("03-sun.bdt"))));
        QVERIFY(Find<QLabel>("lblRecording")->text().contains(u"03-sun.wav"_s));
        QVERIFY(Find<QPushButton>("btnHEARRECORDING")->isEnabled());
        QVERIFY(dialogs_.problems.isEmpty());
    }

    // Another format goes along as it is, and a stale recording at the new name, which the game
    // would otherwise prefer, goes.
    void saveAsCarriesAnOggAndClearsWhatWasThere() {
        QVERIFY(WriteBytes(At("a.bdt"), LevelBytes("", "sun")));
        QVERIFY(WriteBytes(At("a.ogg"), "OggS teacher's own"));
        QVERIFY(WriteBytes(At("b.bdt"), LevelBytes("", "cat")));
        QVERIFY(WriteBytes(At("b.wav"), "RIFF the cat's"));
        QVERIFY(form_->files().OpenLevelFile(common::NameOf(At("a.bdt"))));
        SaveAs("b.bdt");
        QCOMPARE(ReadBytes(At("b.ogg")), QByteArray("OggS teacher's own"));
        QVERIFY(!fs::exists(At("b.wav")));
        QCOMPARE(ReadBytes(At("a.ogg")), QByteArray("OggS teacher's own"));
    }

    // On a saved level it is written at once, never longer than the limit, stopped when asked;
    // a recording waiting for a level that gives way is dropped.
    void aSavedLevelKeepsItAtOnceAndNoLongerThanTheLimit() {
        QVERIFY(WriteBytes(At("a.bdt"), LevelBytes("", "sun")));
        QVERIFY(form_->files().OpenLevelFile(common::NameOf(At("a.bdt"))));
        const struct {
            std::size_t heard;
            std::size_t kept;
        } cases[] = {{kRate / 2, kRate / 2}, {6 * kRate, 4 * kRate}};
        for (const auto& c : cases) {
            sound_.heard = Ramp(c.heard);
            Record();
            std::string error;
            QCOMPARE(common::ReadSoundFile(At("a.wav"), error).samples.size(), c.kept);
        }

        form_->files().NewLevel();
        Record();
        QVERIFY(form_->recorder().hasRecording());
        QVERIFY(form_->files().OpenLevelFile(common::NameOf(At("a.bdt"))));
        form_->files().NewLevel();
        QVERIFY(!form_->recorder().hasRecording());
    }

    // The window is drawn while the sound system is still being asked; once it answers, the
    // buttons say what cannot be done.
    void withoutAMicrophoneOrSpeakerTheButtonsSaySo() {
        std::promise<void> answer;
        std::shared_future<void> answered = answer.get_future().share();
        sound_.holdBack = [answered] { answered.wait(); };
        sound_.captureProblem = "no microphone";
        sound_.playbackProblem = "no speaker";
        form_.emplace(editor::WindowSeams{
            .dialogs = &dialogs_, .launcher = &launcher_, .checker = &checker_, .sound = &sound_});
        auto* record = Find<QPushButton>("btnRECORD");
        PaintCounter painted;
        record->installEventFilter(&painted);
        form_->show();
        QTRY_VERIFY(painted.count > 0);
        QVERIFY(!form_->recorder().deviceKnown());
        answer.set_value();
        QTRY_COMPARE(record->text(), u"无法录音"_s);
        QVERIFY(!record->isEnabled());
        QVERIFY(record->toolTip().contains(u"no microphone"_s));
        QCOMPARE(Find<QPushButton>("btnHEARRECORDING")->text(), u"无法试听"_s);
        form_->recorder().RecordClicked();
        QVERIFY(!form_->recorder().recording());
    }

    // SDL's own audio with a driver that is not there: told, never a crash.
    void sdlWithoutAudioSaysWhy() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        editor::SdlSoundDevice device;
        QVERIFY(!device.CaptureProblem().empty());
        std::string error;
        QVERIFY(!device.StartCapture(kRate, error));
        QVERIFY(!error.empty());
        QVERIFY(device.TakeCaptured().empty());
        QVERIFY(!device.Play({kRate, Ramp(100)}, error));
        qunsetenv("SDL_AUDIODRIVER");
    }

  private:
    template <typename Widget>
    Widget* Find(const char* name) {
        auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no %s", name);
        return widget;
    }
    fs::path At(const char* name) const {
        return common::PathOf(dir_->filePath(QString::fromUtf8(name)));
    }
    // Presses 录音, then lets a long recording end by itself and stops a short one.
    void Record() {
        QTest::mouseClick(Find<QPushButton>("btnRECORD"), Qt::LeftButton);
        QVERIFY(form_->recorder().recording());
        QCOMPARE(Find<QPushButton>("btnRECORD")->text(), u"停止"_s);
        const auto limit = static_cast<std::size_t>(kRate * editor::VoiceRecorder::kLongestSeconds);
        if (sound_.heard.size() < limit) {
            QTest::mouseClick(Find<QPushButton>("btnRECORD"), Qt::LeftButton);
        }
        QTRY_VERIFY(!form_->recorder().recording());
        QCOMPARE(Find<QPushButton>("btnRECORD")->text(), u"录音"_s);
    }
    void SaveAs(const char* name) {
        dialogs_.saveAnswer = dir_->filePath(QString::fromUtf8(name));
        QVERIFY(form_->files().SaveLevelFile());
    }

    QTemporaryDir home_;
    std::optional<QTemporaryDir> dir_;
    FakeDialogs dialogs_;
    FakeLauncher launcher_;
    FakeChecker checker_;
    FakeSound sound_;
    std::optional<editor::EditorWindow> form_;
};

QTEST_MAIN(VoiceRecorderTest)
#include "test_voice_recorder.moc"
