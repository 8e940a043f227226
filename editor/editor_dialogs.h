// The questions and messages the editor puts to its user, behind a seam that tests replace.
#pragma once

#include <QString>

class QWidget;

namespace editor {

class EditorDialogs {
  public:
    enum class UnsavedChoice { Save, Discard, Cancel };
    enum class OverwriteChoice { Overwrite, SaveAs, Cancel };
    // What unsaved changes are about to give way to.
    enum class Leaving { Close, AnotherLevel };

    virtual ~EditorDialogs() = default;
    // The chosen path, or an empty string when the user cancelled. Both start in `folder`;
    // opening offers only files that exist, saving offers `name`.
    virtual QString AskOpenPath(const QString& folder) = 0;
    virtual QString AskSavePath(const QString& folder, const QString& name) = 0;
    // Tells the user why a command could not finish; returns once the user has read it.
    virtual void ShowProblem(const QString& message) = 0;
    // The window is closing, or another level is coming, with changes that were never saved.
    virtual UnsavedChoice AskSaveChanges(Leaving leaving) = 0;
    // The open file `name` was changed on disk since it was opened or saved: write over it, save
    // under another name, or not at all.
    virtual OverwriteChoice AskOverwriteChanged(const QString& name) = 0;
    // The file `name` may not be written: true saves under another name instead.
    virtual bool AskSaveReadOnlyElsewhere(const QString& name) = 0;
    // The level about to be saved could not be shown winnable, for the reason given; true saves
    // it all the same.
    virtual bool AskSaveAnyway(const QString& why) = 0;
    // What the check of the level found.
    virtual void ShowCheckAnswer(const QString& message) = 0;
    // A word in passing by the control `near`, that needs no answer and goes by itself.
    virtual void ShowNote(const QString& message, QWidget* near) = 0;
    // An editor ended without its question and left the unsaved work described; true takes it
    // up again.
    virtual bool AskRecover(const QString& what) = 0;
};

}  // namespace editor
