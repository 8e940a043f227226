// frmBoulder, the game's one window: board, top bar, menus, key routing, timers and commands.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "game/rules/cues.h"
#include "game/rules/game_state.h"

namespace shell {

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
    // Builds the window with both timers running and loads "level1.bdt" from programFolder.
    // The level's word is read out through speechOutput; without one it is not heard.
    GameWindow(const QString& programFolder, rules::CuePlayer& cues, Desktop& desktop,
               SpeechOutput* speechOutput = nullptr);
    ~GameWindow() override;

    const rules::GameState& state() const { return state_; }
    rules::GameState& state() { return state_; }
    // Brings the board, the caption and the result labels up to date with the state.
    void Refresh();

    void ChooseLevel();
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
    // The message about a default level that would not open, once the window is on screen.
    void ReportMissingLevel();
    // A level has just been loaded with the window on screen: its word is read out, unless the
    // player turned that off; the last level's word stops either way.
    void SayWordOnLoad();

    QString programFolder_;
    Desktop& desktop_;
    std::unique_ptr<Pictures> pictures_;
    rules::GameState state_;
    BoardView* board_;
    TopBar* topBar_;
    KeyRouter* keys_;
    QTimer timer1_;
    QTimer timer2_;
    bool levelMissing_ = false;
    Speech* speech_;
};

}  // namespace shell
