// Keeps the teacher's unsaved work through whatever ends the editor: the recovery copy a few
// seconds after each change, the desktop's logout, SIGTERM and SIGHUP, and the offer at the next
// start of the work an editor left.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "editor/editor_dialogs.h"
#include "editor/level_editor.h"
#include "editor/quit_signals.h"
#include "editor/recovery_copy.h"

class QSessionManager;

namespace editor {

class WorkKeeper : public QObject {
    Q_OBJECT

  public:
    // The copy follows a change this long after it, so a quick hand is not slowed by writes.
    static constexpr std::chrono::milliseconds kDefaultDelay{3000};

    // `mayLeave` asks about unsaved changes as closing does; true once they are saved or given
    // up.
    WorkKeeper(LevelEditor& editor, EditorDialogs& dialogs,
               std::function<bool(EditorDialogs::Leaving)> mayLeave,
               std::chrono::milliseconds delay = kDefaultDelay);
    // Ended without closing, as when the application quits at the end of a session: the work
    // stays in the copy unless it was given up.
    ~WorkKeeper() override;

    // Offers the unsaved work an editor that ended without its question left.
    void OfferLeftWork();
    // The desktop's logout: with `mayAsk`, asks about unsaved changes as closing does; without,
    // keeps them in the recovery copy. False stops the logout.
    bool AgreeToLogout(bool mayAsk);
    // The teacher chose not to save: nothing is kept for the next start.
    void GiveUp();
    // Whether closing must still ask about unsaved changes.
    bool closingMayAsk() const { return !endAgreed_; }
    // The window closes: the copy is brought up to date unless the work was given up.
    void Closed();

  signals:
    // SIGTERM or SIGHUP: the work is kept and the window should close unasked.
    void endRequested();
    // Unsaved work cannot be kept (the folder cannot take a copy, or the disk is full): said
    // once, with where, for the window to show.
    void workNotKept(const QString& warning);
    // Work an earlier editor left could not be read: where it was put, for the window to show.
    void leftWorkSetAside(const QString& warning);

  private:
    void LevelChanged();
    void FileStateChanged();
    // The recovery copy brought up to date with the level on screen.
    void KeepWork();
    void EndKeepingWork();
    void TellIfWorkIsNotKept();

    LevelEditor& editor_;
    EditorDialogs& dialogs_;
    std::function<bool(EditorDialogs::Leaving)> mayLeave_;
    RecoveryCopy recovery_;
    QuitSignals quitSignals_;
    QTimer delay_;
    // The teacher gave up the unsaved work: it is not kept for the next start.
    bool givenUp_ = false;
    // The recovery copy was brought up to date as the window closed.
    bool closed_ = false;
    // Leaving was answered for the level as it is (at logout), or the window ends keeping the
    // work: closing asks nothing more.
    bool endAgreed_ = false;
    bool notKeptTold_ = false;
};

}  // namespace editor
