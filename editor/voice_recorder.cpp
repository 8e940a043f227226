// Recording the word, and keeping the recording under the level's name through every save.
#include "editor/voice_recorder.h"

#include <string>
#include <system_error>
#include <variant>

#include "common/file_names.h"
#include "level/recording.h"
#include "level/safe_file.h"

namespace editor {

namespace {

// Larger than any recording a teacher makes of one word, in any format.
constexpr level::ReadLimits kRecordingLimits{.minSize = 1, .maxSize = 16 << 20};

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// At 50 ms, Poll drains the device's queue twenty times a second while recording.
VoiceRecorder::VoiceRecorder(SoundDevice& device) : device_(device) {
    // Often enough that the queue of samples stays small, seldom enough to cost nothing.
    poll_.setInterval(50);
    // Poll runs only while poll_ is started, from RecordClicked until Finish or LevelReplaced.
    connect(&poll_, &QTimer::timeout, this, &VoiceRecorder::Poll);
}

// The asking thread calls device_ and posts to this object, so it must end before either goes
// away.
VoiceRecorder::~VoiceRecorder() {
    if (asking_.valid()) asking_.wait();
    if (recording_) device_.StopCapture();
}

// Starts the device query on another thread, because the first CaptureProblem opens the library
// and SDL's audio. Nothing happens when the answer is known or a query is pending.
void VoiceRecorder::AskDevice() {
    if (deviceKnown_ || asking_.valid()) return;
    asking_ = std::async(std::launch::async, [this] {
        Problems problems{FromStd(device_.CaptureProblem()), FromStd(device_.PlaybackProblem())};
        // Dropped if this recorder is gone by then; its destructor waited for this thread.
        QMetaObject::invokeMethod(this, &VoiceRecorder::AwaitDevice, Qt::QueuedConnection);
        return problems;
    });
}

// asking_.get() blocks until the thread ends and then leaves asking_ invalid. A click that arrives
// before the queued call waits here. The queued call then returns at deviceKnown_. Without an
// earlier AskDevice, it starts the query and waits for it.
void VoiceRecorder::AwaitDevice() {
    if (deviceKnown_) return;
    if (!asking_.valid()) AskDevice();
    const Problems problems = asking_.get();
    captureProblem_ = problems.capture;
    playbackProblem_ = problems.playback;
    deviceKnown_ = true;
    emit changed();
}

void VoiceRecorder::RecordClicked() {
    if (recording_) {
        Finish();
        return;
    }
    AwaitDevice();
    // A known capture problem returns without emitting anything.
    if (!captureProblem_.isEmpty()) return;
    std::string error;
    if (!device_.StartCapture(kRate, error)) {
        emit problem(QStringLiteral("不能录音：%1").arg(FromStd(error)));
        return;
    }
    recording_ = true;
    taking_ = {.rate = kRate, .samples = {}};
    poll_.start();
    emit changed();
}

void VoiceRecorder::Take() {
    const std::vector<std::int16_t> samples = device_.TakeCaptured();
    taking_.samples.insert(taking_.samples.end(), samples.begin(), samples.end());
}

void VoiceRecorder::Poll() {
    Take();
    // Recording stops by itself at kRate × kLongestSeconds samples.
    if (taking_.samples.size() >= static_cast<std::size_t>(kRate * kLongestSeconds)) Finish();
}

// Take runs before the device closes, so the samples still queued are not lost. The last Take can
// pass the limit, hence the trim. With a level file the sound is written beside it now; without
// one it waits in waiting_ for LevelSaved.
void VoiceRecorder::Finish() {
    if (!recording_) return;
    Take();
    poll_.stop();
    device_.StopCapture();
    recording_ = false;
    taking_.samples.resize(
        std::min(taking_.samples.size(), static_cast<std::size_t>(kRate * kLongestSeconds)));
    if (taking_.samples.empty()) {
        emit problem(QStringLiteral("没有录到声音，请检查麦克风"));
    } else if (level_) {
        Keep(taking_, *level_);
    } else {
        waiting_ = std::move(taking_);
    }
    // A moved-from taking_ has no guaranteed contents; this clears it.
    taking_ = {};
    emit changed();
}

bool VoiceRecorder::hasRecording() const {
    return waiting_.has_value() || (level_ && level::FindRecording(*level_).has_value());
}

QString VoiceRecorder::status() const {
    if (recording_) return QStringLiteral("正在录音，最长 %1 秒……").arg(kLongestSeconds);
    if (waiting_) return QStringLiteral("已录音，保存关卡时一起保存");
    if (level_) {
        if (const std::optional<std::filesystem::path> file = level::FindRecording(*level_)) {
            return QStringLiteral("录音：%1").arg(common::NameOf(file->filename()));
        }
    }
    return QStringLiteral("没有录音，游戏里用电脑的声音读单词");
}

// A recording waiting for its save comes first, then the file found for the level. An empty sound
// with no error means there is nothing to play, and it returns silently. An empty sound with an
// error, or a failed Play, is reported.
void VoiceRecorder::Play() {
    AwaitDevice();
    common::MonoSound sound;
    std::string error;
    if (waiting_) {
        sound = *waiting_;
    } else if (const std::optional<std::filesystem::path> file =
                   level_ ? level::FindRecording(*level_) : std::nullopt) {
        sound = common::ReadSoundFile(*file, error);
    }
    if (sound.samples.empty() && error.empty()) return;
    if (sound.samples.empty() || !device_.Play(sound, error)) {
        emit problem(QStringLiteral("不能试听：%1").arg(FromStd(error)));
    }
}

// kept is nullopt, so every recording file of the level goes, along with any waiting one.
void VoiceRecorder::Delete() {
    waiting_.reset();
    if (level_) RemoveOthers(*level_, std::nullopt);
    emit changed();
}

// A recording in progress is abandoned and its samples are not kept, as is any waiting recording.
void VoiceRecorder::LevelReplaced(const std::optional<std::filesystem::path>& file) {
    if (recording_) {
        poll_.stop();
        device_.StopCapture();
        recording_ = false;
    }
    waiting_.reset();
    level_ = file;
    emit changed();
}

// Only the level file changes; a waiting recording stays, and changed is emitted only on a real
// change.
void VoiceRecorder::Follow(const std::optional<std::filesystem::path>& file) {
    if (file == level_) return;
    level_ = file;
    emit changed();
}

// A waiting recording goes beside the saved file; if that fails, it stays waiting for the next
// save. Otherwise, a save under a new name copies the old level's recording, and the old copy
// stays beside the old level.
void VoiceRecorder::LevelSaved(const std::optional<std::filesystem::path>& from,
                               const std::filesystem::path& to) {
    level_ = to;
    if (waiting_) {
        if (Keep(*waiting_, to)) waiting_.reset();
    } else if (from && *from != to && level::FindRecording(*from)) {
        Carry(*from, to);
    }
    emit changed();
}

// The other recordings of the level are removed after the new file is written, so a failed write
// leaves the old ones in place.
bool VoiceRecorder::Keep(const common::MonoSound& sound, const std::filesystem::path& level) {
    const std::filesystem::path file = level::NewRecordingPath(level);
    if (const std::error_code error = level::WriteFileAtomically(file, common::WavBytes(sound))) {
        emit problem(QStringLiteral("录音没能保存到 %1：%2")
                         .arg(common::NameOf(file), FromStd(error.message())));
        return false;
    }
    return RemoveOthers(level, file);
}

bool VoiceRecorder::Carry(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Callers have checked that from has a recording.
    const std::filesystem::path source = *level::FindRecording(from);
    const auto bytes = level::ReadWholeFile(source, kRecordingLimits);
    std::filesystem::path target = to;
    target.replace_extension(source.extension());
    std::error_code error;
    if (const auto* read = std::get_if<std::string>(&bytes)) {
        error = level::WriteFileAtomically(target, *read);
    } else {
        error = std::make_error_code(std::errc::io_error);
    }
    if (error) {
        emit problem(QStringLiteral("录音没能带到 %1：%2")
                         .arg(common::NameOf(target), FromStd(error.message())));
        return false;
    }
    return RemoveOthers(to, target);
}

bool VoiceRecorder::RemoveOthers(const std::filesystem::path& level,
                                 const std::optional<std::filesystem::path>& kept) {
    bool removed = true;
    for (const std::filesystem::path& file : level::RecordingPaths(level)) {
        if (kept && file == *kept) continue;
        std::error_code error;
        // is_symlink comes first because is_regular_file follows links; a link is removed itself,
        // not its target. A file already gone makes remove return false without an error and is
        // not counted as a failure.
        if (std::filesystem::is_symlink(file, error) ||
            std::filesystem::is_regular_file(file, error)) {
            if (!std::filesystem::remove(file, error) && error) {
                emit problem(QStringLiteral("录音 %1 没能删除：%2")
                                 .arg(common::NameOf(file), FromStd(error.message())));
                removed = false;
            }
        }
    }
    return removed;
}

}  // namespace editor
