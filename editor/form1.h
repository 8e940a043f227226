// Form1, the editor's one window: palette, board, word box and the two file buttons.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "editor/editor_dialogs.h"
#include "editor/level_editor.h"
#include "editor/template_art.h"
#include "level/board.h"

class QLineEdit;

namespace editor {

class ImageBox;

class Form1 : public QWidget {
    Q_OBJECT

  public:
    // Without dialogs of its own choosing the window asks through Qt's file dialog.
    explicit Form1(EditorDialogs* dialogs = nullptr);
    ~Form1() override;

    const LevelEditor& levelEditor() const { return editor_; }
    // What the Open button does with the path its dialog would have asked for.
    void OpenLevel(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPalette();
    void BuildBoard();
    void BuildWordBox();
    ImageBox* AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                          bool bordered);
    void OpenClicked();
    void SaveClicked();
    void ShowLevel();
    // Makes every cell show the picture its board slot names.
    void ShowBoard();

    std::unique_ptr<EditorDialogs> ownDialogs_;
    LevelEditor editor_;
    TemplateArt art_;
    std::array<ImageBox*, level::kSlotCount> cells_{};
    QLineEdit* text1_ = nullptr;
};

}  // namespace editor
