// The editor's dialogs on the desktop: Qt's own file dialog and an information box.
#pragma once

#include <QFileDialog>
#include <QStringList>

#include "editor/editor_dialogs.h"

namespace editor {

class QtEditorDialogs : public EditorDialogs {
  public:
    explicit QtEditorDialogs(QWidget* window) : window_(window) {}

    QString AskOpenPath() override;
    QString AskSavePath() override;
    void ShowProblem(const QString& message) override;

  private:
    QString AskPath(QFileDialog::AcceptMode mode, const QStringList& filters);

    QWidget* window_;
};

}  // namespace editor
