// The editor's one window: a menu bar above the client area, which holds the palette, the board,
// the word box and the open, save, check and try buttons. It draws the level and forwards the
// teacher's clicks, drags and typing; the commands live in their own classes.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "editor/editor_dialogs.h"
#include "editor/editor_layout.h"
#include "editor/file_commands.h"
#include "editor/game_launcher.h"
#include "editor/level_check_controller.h"
#include "editor/level_checker.h"
#include "editor/level_editor.h"
#include "editor/template_art.h"
#include "editor/try_out.h"
#include "editor/voice_recorder.h"
#include "editor/work_keeper.h"
#include "level/board.h"

class QLineEdit;
class QPushButton;

namespace editor {

class EditorMenus;
class HelpWindow;
class ImageBox;
class PackTransfer;
class WordListDialog;

// What the window talks to beyond itself; each left out is the desktop's own, the checker the
// level solver, the sound the desktop's through SDL, and the recovery copy follows changes at its
// usual pace.
struct WindowSeams {
    EditorDialogs* dialogs = nullptr;
    GameLauncher* launcher = nullptr;
    LevelChecker* checker = nullptr;
    std::chrono::milliseconds recoveryDelay = WorkKeeper::kDefaultDelay;
    SoundDevice* sound = nullptr;
};

class EditorWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit EditorWindow(WindowSeams seams = {});
    ~EditorWindow() override;

    const LevelEditor& levelEditor() const { return editor_; }
    LevelEditor& levelEditor() { return editor_; }
    FileCommands& files() { return files_; }
    VoiceRecorder& recorder() { return recorder_; }
    // Below the menu bar: every control, at the place the layout gives it.
    QWidget* clientArea() const { return client_; }

    // Once the window is up: offers the unsaved work an editor that ended without its question
    // left, then opens `level` (as the command line names it; empty for none), asking first when
    // that would replace changes.
    void Start(const QString& level);
    // The desktop's logout: with `mayAsk`, asks about unsaved changes as closing does; without,
    // keeps them in the recovery copy. False stops the logout.
    bool AgreeToLogout(bool mayAsk) { return keeper_.AgreeToLogout(mayAsk); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildPalette();
    void BuildBoard();
    void BuildWordBox();
    void BuildCommands();
    void BuildRecording();
    ImageBox* AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                          bool bordered);
    QPushButton* AddButton(const QString& name, const QString& text, const QRect& geometry);
    // Sets the widget where the design rect lies at the present zoom, with its text size, and
    // keeps it there as the window is resized.
    template <typename Widget>
    Widget* Place(Widget* widget, const QRect& design, int fontPixels = 0, bool bold = false);
    void Relayout();
    // The board cell under a point of the client area, or 0 off the board.
    int CellAt(QPoint at) const;
    void Pick(Cell cell);
    // A press, drag or release on the board, in client coordinates.
    void StrokeFrom(QPoint at);
    void StrokeTo(QPoint at);
    void StrokeEnd(QPoint at);
    // Shows what the editor holds: every cell, the word, its meaning and the chosen template.
    void ShowLevel();
    void ShowTitle();
    void ShowFrame(const solver::Frame& frame);
    void LevelChanged();
    void ShowHelp();
    // A warning the teacher must see, in the note under the board.
    void ShowWarning(const QString& warning);
    void MakePackFromWords();

    std::unique_ptr<EditorDialogs> ownDialogs_;
    std::unique_ptr<DetachedGameLauncher> ownLauncher_;
    std::unique_ptr<LevelChecker> ownChecker_;
    std::unique_ptr<SoundDevice> ownSound_;
    EditorDialogs& dialogs_;
    GameLauncher& launcher_;
    // Without a checker there is no check: no button, and saves are not held up.
    LevelChecker* checker_;
    SoundDevice& sound_;
    LevelEditor editor_;
    std::unique_ptr<LevelCheckController> check_;
    FileCommands files_;
    WorkKeeper keeper_;
    TryOut tryOut_;
    VoiceRecorder recorder_;
    TemplateArt art_;
    QWidget* client_ = nullptr;
    EditorMenus* menus_ = nullptr;
    HelpWindow* help_ = nullptr;
    WordListDialog* wordList_ = nullptr;
    PackTransfer* packTransfer_ = nullptr;
    std::array<ImageBox*, level::kSlotCount> cells_{};
    ImageBox* currentBox_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    QLineEdit* meaningBox_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    struct Placed {
        QWidget* widget;
        QRect design;
        int fontPixels;
        bool bold;
    };
    std::vector<Placed> placed_;
    layout::Zoom zoom_;
    // Where the pointer was last seen during a drag over the board.
    QPoint strokeAt_;
};

}  // namespace editor
