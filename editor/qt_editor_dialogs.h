// The editor's dialogs on the desktop: Qt's own file dialog and message boxes.
#pragma once

#include <QWidget>

#include "editor/editor_dialogs.h"

namespace editor {

// Each ask method runs a modal box or dialog parented to the editor window and turns the clicked
// button into the EditorDialogs answer.
class QtEditorDialogs : public EditorDialogs {
  public:
    // The window is not owned; it must outlive this object.
    explicit QtEditorDialogs(QWidget* window) : window_(window) {}

    QString AskOpenPath(const QString& folder) override;
    QString AskSavePath(const QString& folder, const QString& name) override;
    void ShowProblem(const QString& message) override;
    UnsavedChoice AskSaveChanges(Leaving leaving) override;
    OverwriteChoice AskOverwriteChanged(const QString& name) override;
    bool AskSaveReadOnlyElsewhere(const QString& name) override;
    bool AskSaveAnyway(const QString& why) override;
    void ShowCheckAnswer(const QString& message) override;
    void ShowNote(const QString& message, QWidget* near) override;
    bool AskRecover(const QString& what) override;

  private:
    // Parent of every box and file dialog, which keeps them centred over the editor and modal to
    // it.
    QWidget* window_;
};

}  // namespace editor
