// frmBoulder, the game's one window: board, top bar, menus, key routing, timers and commands.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>

#include "game/rules/cues.h"
#include "game/rules/game_state.h"

namespace shell {

class BoardPrompt;
class BoardView;
class Desktop;
class KeyRouter;
class Pictures;
class Speech;
class SpeechOutput;
class TopBar;

class GameWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Builds the window with both timers running and loads levelFile, or "level1.bdt" from
    // programFolder when levelFile is empty. The level's word is read out through speechOutput;
    // without one it is not heard.
    GameWindow(const QString& programFolder, rules::CuePlayer& cues, Desktop& desktop,
               const QString& levelFile = QString(), SpeechOutput* speechOutput = nullptr);
    ~GameWindow() override;

    const rules::GameState& state() const { return state_; }
    rules::GameState& state() { return state_; }
    // Brings the board, the caption and the result labels up to date with the state.
    void Refresh();

    void ChooseLevel();
    void RestartLevel();
    void NextLevel();
    void CheckSpelling();
    void LaunchEditor();
    void ShowReadme();
    void OpenHomePage();
    void ShowAbout();
    void Exit();

  signals:
    // The first frame has been drawn; work that can wait for it may start.
    void firstFrameShown();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    // After every attempt to load a level: tells why one would not load, and works out what
    // comes next.
    void LevelLoaded(const QString& path, const rules::GameState::LoadProblem& problem);
    void ReportLevelProblem(const QString& path, level::ReadProblem problem);
    // The message about the start-up level that would not open, once the window is on screen.
    void ReportStartProblem();
    // The one-step prompt over the board follows the state: try again after a crush, the next
    // level after a right spelling.
    void ShowPrompt();
    void TakePromptStep();
    void UpdateCommands();
    // A level has just been loaded with the window on screen: its word is read out, unless the
    // player turned that off; the last level's word stops either way.
    void SayWordOnLoad();

    QString programFolder_;
    QString startLevel_;
    Desktop& desktop_;
    std::unique_ptr<Pictures> pictures_;
    rules::GameState state_;
    BoardView* board_;
    TopBar* topBar_;
    KeyRouter* keys_;
    BoardPrompt* prompt_;
    QAction* restartAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    QTimer gravityTimer_;
    QTimer letterTimer_;
    // The level after the open one, found whenever a level loads or the menu opens.
    std::optional<std::filesystem::path> nextLevel_;
    std::optional<level::ReadProblem> startProblem_;
    Speech* speech_;
};

}  // namespace shell
