// The questions and messages the editor puts to its user, behind a seam that tests replace.
#pragma once

#include <QString>

namespace editor {

class EditorDialogs {
  public:
    virtual ~EditorDialogs() = default;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString AskOpenPath() = 0;
    virtual QString AskSavePath() = 0;
    // Tells the user why a command could not finish; returns once the user has read it.
    virtual void ShowProblem(const QString& message) = 0;
};

}  // namespace editor
