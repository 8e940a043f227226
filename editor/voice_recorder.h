// The teacher's recording of the level's word: made, played back and deleted from the editor, and
// kept beside the level file under the level's name, moving with it when it is saved elsewhere.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <filesystem>
#include <future>
#include <optional>

#include "common/sound_file.h"
#include "editor/sound_device.h"

namespace editor {

class VoiceRecorder : public QObject {
    Q_OBJECT

  public:
    static constexpr int kRate = 22050;
    static constexpr int kLongestSeconds = 4;

    explicit VoiceRecorder(SoundDevice& device);
    // Waits for the device's answer if it is still being asked.
    ~VoiceRecorder() override;

    // Asks the device, on a thread of its own, whether it can record and play back, and tells the
    // controls once it knows; call once the window is on screen. Opening the sound system loads
    // libraries and may wait on its drivers, which no frame should wait for. Until the answer is
    // in, the controls show recording and playing back as possible; a click then waits for it.
    void AskDevice();

    // 录音: starts recording, which ends by itself after kLongestSeconds; pressed while
    // recording, it ends there. On a saved level the recording is written beside it at once; on a
    // level not yet saved it waits here for the first save.
    void RecordClicked();
    // 试听 and 删除.
    void Play();
    void Delete();

    // The board now holds a new level (no file) or the one opened from `file`: a recording not
    // yet saved belongs to the level that gave way, and goes.
    void LevelReplaced(const std::optional<std::filesystem::path>& file);
    // The level was written to `to`, from `from` when it had a file: its recording goes to `to`'s
    // name too.
    void LevelSaved(const std::optional<std::filesystem::path>& from,
                    const std::filesystem::path& to);

    // The level's file is now `file` (or none), by whatever means: follows it without a word.
    void Follow(const std::optional<std::filesystem::path>& file);

    bool recording() const { return recording_; }
    bool hasRecording() const;
    // Made for a level with no file yet, and waiting for it.
    bool waiting() const { return waiting_.has_value(); }
    // The level file the recording lies beside, or will.
    const std::optional<std::filesystem::path>& file() const { return level_; }
    // What the controls say: why recording or playing is impossible, and where the recording is.
    QString captureProblem() const { return captureProblem_; }
    QString playbackProblem() const { return playbackProblem_; }
    QString status() const;
    // Whether the device has answered AskDevice.
    bool deviceKnown() const { return deviceKnown_; }

  signals:
    // Anything the controls show changed.
    void changed();
    // Something went wrong that the teacher should read.
    void problem(const QString& text);

  private:
    struct Problems {
        QString capture;
        QString playback;
    };
    // Takes the device's answer, asking it here and now if it was never asked.
    void AwaitDevice();

    // Adds what the microphone heard since the last look.
    void Take();
    void Poll();
    void Finish();
    // Writes `sound` as the level file's recording, replacing any other there.
    bool Keep(const common::MonoSound& sound, const std::filesystem::path& level);
    // Copies the recording beside `from` to `to`'s name, in its own format.
    bool Carry(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes the other recordings of `level`, which would otherwise stand in for `kept` or, with
    // no `kept`, for a deleted one.
    bool RemoveOthers(const std::filesystem::path& level,
                      const std::optional<std::filesystem::path>& kept);

    SoundDevice& device_;
    QString captureProblem_;
    QString playbackProblem_;
    bool deviceKnown_ = false;
    std::future<Problems> asking_;
    QTimer poll_;
    bool recording_ = false;
    common::MonoSound taking_;
    std::optional<std::filesystem::path> level_;
    // Made for a level with no file yet.
    std::optional<common::MonoSound> waiting_;
};

}  // namespace editor
