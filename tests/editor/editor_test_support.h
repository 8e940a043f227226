// Shared by the editor tests: scripted dialogs and game launches, and level files as plain bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "common/file_names.h"
#include "editor/editor_dialogs.h"
#include "editor/game_launcher.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "level/tile.h"
#include "tests/support/level_writer.h"

namespace editor_test {

// Answers each dialog with a preset answer ("" cancels a path) and keeps every message shown.
class FakeDialogs : public editor::EditorDialogs {
  public:
    QString AskOpenPath() override {
        ++openAsked;
        return openAnswer;
    }
    QString AskSavePath(const QString& folder) override {
        ++saveAsked;
        saveFolder = folder;
        return saveAnswer;
    }
    void ShowProblem(const QString& message) override { problems.append(message); }
    UnsavedChoice AskSaveChanges() override {
        ++closeAsked;
        return closeAnswer;
    }
    bool AskSaveAnyway(const QString& why) override {
        saveAnywayAsked.append(why);
        return saveAnywayAnswer;
    }
    void ShowCheckAnswer(const QString& message) override { checkAnswers.append(message); }

    QString openAnswer;
    QString saveAnswer;
    UnsavedChoice closeAnswer = UnsavedChoice::Cancel;
    bool saveAnywayAnswer = false;
    int openAsked = 0;
    int saveAsked = 0;
    int closeAsked = 0;
    QString saveFolder;
    QStringList problems;
    QStringList saveAnywayAsked;
    QStringList checkAnswers;
};

// Records each launch instead of starting anything.
class FakeLauncher : public editor::GameLauncher {
  public:
    bool Launch(const QString& program, const QString& levelPath) override {
        launches.append({program, levelPath});
        return starts;
    }

    bool starts = true;
    QList<QStringList> launches;
};

// Gives a preset answer, or holds each check until it is cancelled, and keeps every level asked.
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
