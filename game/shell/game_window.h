// frmBoulder, the game's one window: board, top bar, menus, key routing, timers and commands.
// It grows: the picture scales as one to any size of the window, full screen too.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "common/job_runner.h"
#include "game/family/children.h"
#include "game/rules/cues.h"
#include "game/rules/game_state.h"
#include "game/session/session.h"
#include "game/shell/child_settings.h"
#include "game/shell/qt_settings.h"
#include "game/shell/record_file.h"

class QScreen;
class QToolButton;

namespace shell {

class BoardPrompt;
class ChildSwitcher;
class BoardView;
class Desktop;
class EndCard;
class FirstSteps;
class GrowingMenuBar;
class WindowSounds;
class HintArrow;
class KeyRouter;
class LevelMapView;
class Pictures;
class PlayLimit;
class ReportWindow;
class Scale;
class Speech;
class SpeechOutput;
class Stage;
class TextViewer;
class TopBar;
class WelcomeCard;

class GameWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Builds the window, its timers ready to run, and loads levelFile, or "level1.bdt" from
    // programFolder when levelFile is empty. The level's word is read out through speechOutput,
    // the end of a pack is cheered and a hint chimes through sounds; without them none is heard.
    GameWindow(const QString& programFolder, rules::CuePlayer& cues, Desktop& desktop,
               const QString& levelFile = QString(), SpeechOutput* speechOutput = nullptr,
               WindowSounds* sounds = nullptr);
    ~GameWindow() override;

    const rules::GameState& state() const { return session_->state(); }
    rules::GameState& state() { return session_->state(); }
    session::Session& session() { return *session_; }
    // Every key of the window goes through here; other ways to play (a pad) send theirs too.
    KeyRouter* keyRouter() const { return keys_; }
    // Brings the board, the caption and the result labels up to date with the state.
    void Refresh();

    void ChooseLevel();
    // Opens the map of levels, or closes it when it is open.
    void OpenMap();
    // 学习报告 for the adult: what the child playing learned, from the record.
    void OpenReport();
    // 学习报告 from the menu: past the grown-ups' gate first.
    void OpenReportPastGate();
    void RestartLevel();
    void Undo();
    // Asks the solver, on a worker thread, for the next move from the game on screen.
    void ShowHint();
    void NextLevel();
    void CheckSpelling();
    void LaunchEditor();
    void ShowReadme();
    void OpenHomePage();
    void ShowAbout();
    void Exit();

    // Starts as the child of this name, added when new, instead of asking who plays. Before the
    // window shows.
    void PlayAs(const QString& childName) { childNamed_ = childName; }
    // The day 今日复习 is made for and each try is dated; before the window shows.
    void UseClock(const store::Clock& clock) {
        clock_ = &clock;
        session_->UseClock(clock);
    }
    // 换个小朋友: who plays next is picked on the picker.
    void AskWhoPlays();
    // 家长: the parent's corner, past the gate.
    void OpenParentsCorner();
    // 儿童模式: the file dialog, 编辑关卡 and 退出 are hidden, and closing the window asks the
    // gate. Kept for the next run.
    bool childMode() const;
    void SetChildMode(bool on);
    // Hides the commands a child should not reach in 儿童模式.
    void ShowChildMode(bool on);
    // Closes without the gate: the program is asked to end (a quit signal), not a child.
    void CloseForGood();
    ChildSwitcher* childSwitcher() const { return children_; }
    PlayLimit* playLimit() const { return limit_; }

    // The window's content at the default scale: the picture and the menu bar above it. At any
    // other scale both are that much larger.
    QSize designSize() const;
    // Shows the window as the last run left it: at its size, maximised or full screen; full
    // screen in any case when fullScreen.
    void ShowAsLeft(bool fullScreen);
    void SetFullScreen(bool on);
    // Whether the cues are heard: remembered between runs, on unless turned off.
    bool soundOn() const;

  signals:
    // The first frame has been drawn; work that can wait for it may start.
    void firstFrameShown();
    // The player turned the cues on or off.
    void soundSwitched(bool on);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenus();
    // After every attempt to load a level: shows the outcome and says why a file was refused.
    void Loaded(const session::LoadOutcome& outcome);
    void ReportRefusal(const session::LoadOutcome& refused, const QString& whatNow);
    // The messages about start-up levels that would not open, once the window is on screen.
    void ReportStartProblems();
    // The one-step prompt over the board shows what the session offers, and takes it.
    void ShowPrompt();
    void TakePromptStep();
    // The prompt's second button: a crush taken back, or a level with no way on started again.
    void TakePromptAlternative();
    void TimersFollowBoard();
    // The welcome or the celebration is put aside.
    void DismissCard();
    void UpdateCommands();
    // The size of the first start, with no size remembered: the largest whole scale whose picture
    // fits in four fifths of the screen, the menu bar above it at that scale too.
    QSize FirstSize(const QScreen& screen) const;
    // The hint's arrow follows the session's answer; a search no longer wanted is dropped.
    void ShowHintArrow();
    void HintArrived();
    void ScaleTo(const Scale& scale);
    // Escape, once the map and the welcome and end cards have declined it: closes a hint's card or
    // puts the prompt aside, else leaves full screen; false when it is a key like any other.
    bool Escape();
    // Keeps the window's size and whether it fills the screen for the next run.
    void RememberWindow();
    // The record is open and the window on screen: who plays is decided, then the game greets
    // them.
    void StartFamily();
    void ChildPlays(const family::Child& child);
    // 今日复习 for the child playing, when words are due: made off this thread, offered when made.
    void MakeReview();
    // The face and name of the child playing, in the menu bar and the title, once there is a
    // choice of children; the command to change child is offered then too.
    void ShowWhoPlays();
    // While the picker or the rest card is up, nobody plays: the commands wait too.
    bool Waiting() const;

    QString programFolder_;
    Desktop& desktop_;
    std::unique_ptr<Pictures> pictures_;
    QtSettings settings_;
    // Before the session, which keeps its choices through it.
    ChildSettings childSettings_{settings_};
    RecordFile record_;
    Speech* speech_;
    WindowSounds* sounds_;
    std::unique_ptr<session::Session> session_;
    std::unique_ptr<GrowingMenuBar> menus_;
    Stage* stage_;
    BoardView* board_;
    TopBar* topBar_;
    KeyRouter* keys_;
    BoardPrompt* prompt_;
    WelcomeCard* welcome_;
    EndCard* endCard_;
    LevelMapView* map_;
    QPointer<ReportWindow> report_;
    QPointer<TextViewer> readme_;
    HintArrow* hintArrow_;
    FirstSteps* firstSteps_;
    // The level in play is the first of the shipped pack, for a child who has won nothing yet.
    bool firstLevel_ = false;
    // The record is open and the family known: set once the first frame is on screen.
    bool familyStarted_ = false;
    QAction* restartAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* fullScreenAction_ = nullptr;
    QAction* soundAction_ = nullptr;
    QAction* autoSayAction_ = nullptr;
    QAction* editAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* switchChildAction_ = nullptr;
    QToolButton* childFace_ = nullptr;
    ChildSwitcher* children_ = nullptr;
    PlayLimit* limit_ = nullptr;
    std::optional<QString> childNamed_;
    // The greeting (the word read out, the welcome back) waits for the first child to be known.
    bool greeted_ = false;
    bool closingForGood_ = false;
    // They run only while a tick could change the board or a key is held.
    QTimer gravityTimer_;
    QTimer letterTimer_;
    bool keyHeld_ = false;
    std::vector<session::LoadOutcome> startProblems_;
    // How long an arrow stays up; the cards stay until the child answers them.
    QTimer hintShowing_;
    store::SystemClock systemClock_;
    const store::Clock* clock_ = &systemClock_;
    // Declared after the session, so its threads end before the session they ask goes.
    common::JobRunner hintSearch_;
    // Today's review for the child playing, made once the first frame is on screen.
    common::JobRunner reviewMaking_;
};

}  // namespace shell
