// The questions and messages the editor puts to its user, behind a seam that tests replace.
#pragma once

#include <QString>

namespace editor {

class EditorDialogs {
  public:
    enum class UnsavedChoice { Save, Discard, Cancel };

    virtual ~EditorDialogs() = default;
    // The chosen path, or an empty string when the user cancelled. Opening offers only files
    // that exist; saving starts in `folder`.
    virtual QString AskOpenPath() = 0;
    virtual QString AskSavePath(const QString& folder) = 0;
    // Tells the user why a command could not finish; returns once the user has read it.
    virtual void ShowProblem(const QString& message) = 0;
    // The window is closing with changes that were never saved.
    virtual UnsavedChoice AskSaveChanges() = 0;
    // The level about to be saved could not be shown winnable, for the reason given; true saves
    // it all the same.
    virtual bool AskSaveAnyway(const QString& why) = 0;
    // What the check of the level found.
    virtual void ShowCheckAnswer(const QString& message) = 0;
};

}  // namespace editor
