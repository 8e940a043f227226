// The recovery copy's schedule, and the logout and quit signals that end the editor.
#include "editor/work_keeper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>
#include <QWidget>

#include "common/file_names.h"

namespace editor {

WorkKeeper::WorkKeeper(LevelEditor& editor, EditorDialogs& dialogs,
                       std::function<bool(EditorDialogs::Leaving)> mayLeave,
                       std::chrono::milliseconds delay)
    : editor_(editor), dialogs_(dialogs), mayLeave_(std::move(mayLeave)) {
    delay_.setSingleShot(true);
    delay_.setInterval(delay);
    // The timer is single-shot and LevelChanged starts it only when it is idle. Changes at 0 s and
    // 2 s with the default 3 s delay therefore give one write at 3 s that holds both changes.
    connect(&delay_, &QTimer::timeout, this, &WorkKeeper::KeepWork);
    connect(&editor_, &LevelEditor::changed, this, &WorkKeeper::LevelChanged);
    connect(&editor_, &LevelEditor::fileStateChanged, this, &WorkKeeper::FileStateChanged);
    connect(&quitSignals_, &QuitSignals::received, this, &WorkKeeper::EndKeepingWork);
    // The stroke in progress is ended first, so it is part of what is asked about or kept. The
    // user is asked only when there are unsaved changes and the session manager allows
    // interaction. Declining cancels the logout, and the manager is released after asking.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        editor_.EndStroke();
        const bool mayAsk = editor_.isModified() && manager.allowsInteraction();
        if (!AgreeToLogout(mayAsk)) manager.cancel();
        if (mayAsk) manager.release();
    });
}

WorkKeeper::~WorkKeeper() {
    editor_.EndStroke();
    // Writes the copy unless Closed() already did or the work was given up.
    if (!closed_ && !givenUp_) KeepWork();
}

void WorkKeeper::LevelChanged() {
    if (!delay_.isActive()) delay_.start();
    // An answer given to leaving was about the level as it was.
    endAgreed_ = false;
    givenUp_ = false;
}

void WorkKeeper::FileStateChanged() {
    // Saved, or undone back to the file: nothing is left to recover.
    if (!editor_.isModified()) {
        delay_.stop();
        recovery_.Remove();
    }
}

void WorkKeeper::KeepWork() {
    delay_.stop();
    if (!editor_.isModified()) {
        recovery_.Remove();
        return;
    }
    // Cells 1 through kCellCount are copied one by one into the board.
    Work work{{}, editor_.word(), editor_.meaning(), editor_.levelPath()};
    for (int c = 1; c <= level::kCellCount; ++c) work.board[c] = editor_.cell(c);
    recovery_.Write(work);
    TellIfWorkIsNotKept();
}

void WorkKeeper::TellIfWorkIsNotKept() {
    const QString warning = RecoveryProblemText(recovery_);
    // notKeptTold_ is never reset, so workNotKept is emitted at most once per keeper.
    if (warning.isEmpty() || notKeptTold_) return;
    notKeptTold_ = true;
    emit workNotKept(warning);
}

void WorkKeeper::GiveUp() {
    givenUp_ = true;
    recovery_.Remove();
}

void WorkKeeper::Closed() {
    if (!givenUp_) KeepWork();
    // Set after keeping, so the destructor does not write the copy again.
    closed_ = true;
}

void WorkKeeper::EndKeepingWork() {
    editor_.EndStroke();
    KeepWork();
    // Set before the modal widget closes and endRequested is emitted, so closingMayAsk() is
    // already false when the window closes.
    endAgreed_ = true;
    // Whatever is still open (a question, a dialog) gives way first.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    emit endRequested();
}

bool WorkKeeper::AgreeToLogout(bool mayAsk) {
    editor_.EndStroke();
    if (mayAsk) {
        // The answer is stored, so a later close does not ask again unless the level changes after
        // it.
        endAgreed_ = mayLeave_(EditorDialogs::Leaving::Close);
    } else {
        KeepWork();
        endAgreed_ = true;
    }
    return endAgreed_;
}

void WorkKeeper::OfferLeftWork() {
    TellIfWorkIsNotKept();
    const std::unique_ptr<LeftWork> left = recovery_.NewestLeftWork();
    if (const QString setAside = SetAsideText(recovery_); !setAside.isEmpty()) {
        emit leftWorkSetAside(setAside);
    }
    if (!left) return;
    const Work& work = left->work();
    const QString name = work.file ? common::NameOf(work.file->filename())
                                   : QStringLiteral("一个还没有名字的新关卡");
    const QString what =
        QStringLiteral("%1（%2 时存下的）")
            .arg(name, QLocale(QLocale::Chinese, QLocale::China)
                           .toString(left->written().toLocalTime(), QLocale::ShortFormat));
    if (dialogs_.AskRecover(what)) {
        editor_.RestoreWork(work.board, work.word, work.meaning, work.file);
        KeepWork();
    }
    // Discarded whether or not recovery was accepted, so left work is offered only once; when it
    // is restored it is written straight into the current copy first.
    left->Discard();
}

}  // namespace editor
