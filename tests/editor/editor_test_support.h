// Shared by the editor tests: scripted dialogs and game launches, and level files as plain bytes.
#pragma once

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "common/file_names.h"
#include "editor/editor_dialogs.h"
#include "editor/game_launcher.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "editor/sound_device.h"
#include "level/tile.h"
#include "tests/support/level_writer.h"

namespace editor_test {

// Answers each dialog with a preset answer ("" cancels a path) and keeps every message shown.
class FakeDialogs : public editor::EditorDialogs {
  public:
    QString AskOpenPath(const QString& folder) override {
        ++openAsked;
        openFolder = folder;
        return openAnswer;
    }
    QString AskSavePath(const QString& folder, const QString& name) override {
        ++saveAsked;
        saveFolder = folder;
        saveName = name;
        return saveAnswer;
    }
    void ShowProblem(const QString& message) override { problems.append(message); }
    UnsavedChoice AskSaveChanges(Leaving leaving) override {
        leavings.append(leaving);
        return closeAnswer;
    }
    OverwriteChoice AskOverwriteChanged(const QString& name) override {
        changedAsked.append(name);
        return changedAnswer;
    }
    bool AskSaveReadOnlyElsewhere(const QString& name) override {
        readOnlyAsked.append(name);
        return readOnlyAnswer;
    }
    bool AskSaveAnyway(const QString& why) override {
        saveAnywayAsked.append(why);
        return saveAnywayAnswer;
    }
    void ShowCheckAnswer(const QString& message) override { checkAnswers.append(message); }
    void ShowNote(const QString& message, QWidget*) override { notes.append(message); }
    bool AskRecover(const QString& what) override {
        recoverAsked.append(what);
        return recoverAnswer;
    }

    QString openAnswer;
    QString saveAnswer;
    UnsavedChoice closeAnswer = UnsavedChoice::Cancel;
    OverwriteChoice changedAnswer = OverwriteChoice::Cancel;
    bool readOnlyAnswer = false;
    bool saveAnywayAnswer = false;
    bool recoverAnswer = false;
    int openAsked = 0;
    int saveAsked = 0;
    QString openFolder;
    QString saveFolder;
    QString saveName;
    QList<Leaving> leavings;
    QStringList problems;
    QStringList changedAsked;
    QStringList readOnlyAsked;
    QStringList saveAnywayAsked;
    QStringList checkAnswers;
    QStringList notes;
    QStringList recoverAsked;
};

// Records each launch instead of starting anything; the "games" end when the test says.
class FakeLauncher : public editor::GameLauncher {
  public:
    std::optional<pid_t> Launch(const QString& program, const std::filesystem::path& level,
                                std::function<void()> ended) override {
        launches.append({program, common::NameOf(level)});
        if (!starts) return std::nullopt;
        running.push_back(std::move(ended));
        // A process that runs for as long as the test: this one.
        return getpid();
    }
    void EndGames() {
        for (const std::function<void()>& ended : std::exchange(running, {})) ended();
    }

    bool starts = true;
    QList<QStringList> launches;
    std::vector<std::function<void()>> running;
};

// Gives a preset answer, or holds each check until it is cancelled, and keeps every level asked.
// A microphone that hears `heard`, all of it at the first look, and a speaker that remembers.
// Its first answer waits for holdBack, when given, as a slow sound system would.
class FakeSound : public editor::SoundDevice {
  public:
    std::string CaptureProblem() override {
        if (holdBack) holdBack();
        return captureProblem;
    }
    std::string PlaybackProblem() override { return playbackProblem; }
    bool StartCapture(int rate, std::string&) override {
        rate_ = rate;
        pending_ = heard;
        return true;
    }
    std::vector<std::int16_t> TakeCaptured() override { return std::exchange(pending_, {}); }
    void StopCapture() override { pending_.clear(); }
    bool Play(const common::MonoSound& sound, std::string&) override {
        played.push_back(sound.samples);
        return true;
    }

    std::function<void()> holdBack;
    std::string captureProblem;
    std::string playbackProblem;
    std::vector<std::int16_t> heard;
    std::vector<std::vector<std::int16_t>> played;

  private:
    int rate_ = 0;
    std::vector<std::int16_t> pending_;
};

class FakeChecker : public editor::LevelChecker {
  public:
    editor::CheckAnswer Check(const level::Level& level, const std::atomic<bool>& cancel) override {
        {
            std::lock_guard lock(mutex_);
            asked_.push_back(level);
        }
        if (!hold) return answer;
        while (!cancel) std::this_thread::yield();
        editor::CheckAnswer cancelled;
        cancelled.outcome = editor::CheckAnswer::Outcome::Cancelled;
        return cancelled;
    }
    std::vector<level::Level> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

    editor::CheckAnswer answer = Winnable();
    std::atomic<bool> hold{false};

  private:
    static editor::CheckAnswer Winnable() {
        editor::CheckAnswer won;
        won.outcome = editor::CheckAnswer::Outcome::Won;
        return won;
    }

    mutable std::mutex mutex_;
    std::vector<level::Level> asked_;
};

// Through the bytes of the name, so names that are not UTF-8 work as well.
inline QByteArray ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(file), {}));
}
inline QByteArray ReadBytes(const QString& path) { return ReadBytes(common::PathOf(path)); }

inline bool WriteBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream file(path, std::ios::binary);
    return bool(file.write(bytes.constData(), bytes.size()).flush());
}
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    return WriteBytes(common::PathOf(path), bytes);
}

// Record n of a level file's bytes; records are numbered from 1.
inline char Record(const QByteArray& bytes, int n) { return bytes.at(n - 1); }

// The board as the 240 tile codes a save would write, cell 1 first.
inline QByteArray BoardCodes(const editor::LevelEditor& editor) {
    QByteArray codes;
    for (int c = 1; c <= level::kCellCount; ++c) {
        codes.append(editor::CellCode(editor.cell(c)));
    }
    return codes;
}

inline QByteArray LevelBytes(const QByteArray& codes, const QByteArray& word) {
    return QByteArray::fromStdString(
        testing_support::LevelBytes(codes.toStdString(), word.toStdString()));
}

}  // namespace editor_test
