// The unsaved work of a running editor, kept in the user's data folder a few seconds after each
// change, so that a kill, a crash or a logout loses nothing: the next editor to start offers it.
//
// Each editor holds a lock on a file of its own while it runs. A copy whose lock nobody holds was
// left by an editor that ended without removing it.
#pragma once

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "editor/level_editor.h"

namespace editor {

// What a copy holds: the board, the word and its meaning as typed, and the level file the work
// belongs to.
struct Work {
    Board board{};
    QString word;
    // Nothing in a copy an editor left before it kept meanings: then the list's meaning stands.
    std::optional<QString> meaning;
    std::optional<std::filesystem::path> file;
};

// A copy left by an editor that has ended, held so that no other editor offers it meanwhile.
class LeftWork {
  public:
    LeftWork(std::filesystem::path copy, std::filesystem::path lock, int lockFd, Work work,
             QDateTime written);
    ~LeftWork();
    LeftWork(const LeftWork&) = delete;
    LeftWork& operator=(const LeftWork&) = delete;

    const Work& work() const { return work_; }
    const QDateTime& written() const { return written_; }
    // Taken up or refused: the copy is not offered again.
    void Discard();

  private:
    std::filesystem::path copy_;
    std::filesystem::path lock_;
    int lockFd_;
    Work work_;
    QDateTime written_;
};

class RecoveryCopy {
  public:
    explicit RecoveryCopy(const QString& folder = DefaultFolder());
    // A copy still here stays for the next start: only Remove, once the work is saved or given
    // up, takes it away.
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Replaces this editor's copy, private to the user; false when it could not be written, and
    // the copy written before stays.
    bool Write(const Work& work);
    // Why the last Write failed, or why the folder cannot take copies; empty when all is well.
    const std::error_code& error() const { return error_; }
    const std::filesystem::path& folder() const { return folder_; }
    // The work was saved or given up.
    void Remove();

    // The newest copy that an editor which has ended left behind. A copy that cannot be read is
    // moved aside, see setAside.
    std::unique_ptr<LeftWork> NewestLeftWork();
    // Where the copies NewestLeftWork could not read went, under dated names.
    const std::vector<std::filesystem::path>& setAside() const { return setAside_; }

    // ~/.local/share/plinkard/recovery.
    static QString DefaultFolder();

  private:
    std::filesystem::path folder_;
    std::filesystem::path copy_;
    std::filesystem::path lock_;
    int lockFd_ = -1;
    std::error_code error_;
    std::vector<std::filesystem::path> setAside_;
};

// Tells the teacher, in the words of the editor's note area, that unsaved work is not being kept
// and where; empty when the copy is being kept.
QString RecoveryProblemText(const RecoveryCopy& recovery);

// Tells the teacher that work left by an earlier editor could not be read and where it was put;
// empty when none was set aside.
QString SetAsideText(const RecoveryCopy& recovery);

}  // namespace editor
