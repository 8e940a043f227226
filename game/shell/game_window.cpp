// The game window: it owns the game state, shows it after every event and runs the commands.
#include "game/shell/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <utility>

#include "common/file_names.h"
#include "common/level_problem.h"
#include "common/state_folders.h"
#include "common/user_levels.h"
#include "game/rules/ticks.h"
#include "game/shell/board_pointer.h"
#include "game/shell/board_prompt.h"
#include "game/shell/board_view.h"
#include "game/shell/child_switcher.h"
#include "game/shell/desktop.h"
#include "game/shell/end_card.h"
#include "game/shell/face_pictures.h"
#include "game/shell/first_steps.h"
#include "game/shell/gate_dialog.h"
#include "game/shell/growing_menu_bar.h"
#include "game/shell/hint_arrow.h"
#include "game/shell/hot_area.h"
#include "game/shell/key_codes.h"
#include "game/shell/key_router.h"
#include "game/shell/level_map_view.h"
#include "game/shell/parents_corner.h"
#include "game/shell/picker_card.h"
#include "game/shell/pictures.h"
#include "game/shell/play_limit.h"
#include "game/shell/product.h"
#include "game/shell/report_window.h"
#include "game/shell/speech.h"
#include "game/shell/stage.h"
#include "game/shell/text_viewer.h"
#include "game/shell/top_bar.h"
#include "game/shell/voice_choice.h"
#include "game/shell/welcome_card.h"
#include "game/shell/window_sounds.h"
#include "game/shell/word_picture.h"

namespace shell {

namespace {

constexpr int kHintSeconds = 4;

constexpr std::string_view kFullScreenKey = "window/fullScreen";
constexpr std::string_view kMaximizedKey = "window/maximized";
constexpr std::string_view kSizeKey = "window/size";
constexpr std::string_view kSoundKey = "sound/on";
constexpr std::string_view kChildModeKey = "family/childMode";

}  // namespace

GameWindow::GameWindow(const QString& programFolder, rules::CuePlayer& cues, Desktop& desktop,
                       const QString& levelFile, SpeechOutput* speechOutput, WindowSounds* sounds)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowCloseButtonHint),
      programFolder_(programFolder),
      desktop_(desktop),
      pictures_(std::make_unique<Pictures>()),
      speech_(new Speech(speechOutput, this)),
      sounds_(sounds),
      session_(std::make_unique<session::Session>(cues, common::PathOf(programFolder), speech_,
                                                  &childSettings_, &record_)) {
    setObjectName(QStringLiteral("frmBoulder"));
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setWindowIcon(pictures_->icon());

    board_ = new BoardView(*pictures_, this);
    topBar_ = new TopBar(*pictures_, board_);
    prompt_ = new BoardPrompt(board_);
    BuildMenus();
    menus_ = std::make_unique<GrowingMenuBar>(*menuBar());
    stage_ = new Stage(board_, kClientSize, menuBar(), menus_->designHeight(), this);
    setCentralWidget(stage_);
    // Never less than the default size, whatever the bar's height at the scale of the moment: a
    // window leaving full screen comes back to its size, not to one the larger bar once needed.
    setMinimumSize(designSize());
    menus_->SetScale(stage_->scale());
    connect(stage_, &Stage::scaleChanged, this, &GameWindow::ScaleTo);
    // Queued, so that the frame reaches the screen before anything waiting for it runs.
    connect(board_, &BoardView::firstPainted, this, &GameWindow::firstFrameShown,
            Qt::QueuedConnection);
    setFocusPolicy(Qt::StrongFocus);

    // The home page, as 软件主页 opens it; 儿童模式 keeps the child in the game.
    connect(topBar_->home(), &HotArea::clicked, this, [this] {
        if (!childMode()) OpenHomePage();
    });
    connect(topBar_->open(), &HotArea::clicked, this, &GameWindow::ChooseLevel);
    connect(topBar_->check(), &HotArea::clicked, this, &GameWindow::CheckSpelling);
    connect(topBar_->captionClicks(), &ClickWatcher::clicked, this,
            [this] { session_->SayWord(); });
    connect(this, &GameWindow::firstFrameShown, this, &GameWindow::StartFamily);

    keys_ = new KeyRouter(this);
    qApp->installEventFilter(keys_);
    QList<QKeySequence> commandKeys;
    for (const QAction* action : menuBar()->findChildren<QAction*>()) {
        commandKeys << action->shortcuts();
    }
    keys_->SetCommandKeys(commandKeys);
    connect(keys_, &KeyRouter::keyPressed, this, [this](int key) {
        // While the map or a card is open, its keys are its own.
        if (children_->picker()->TakeKey(key) || limit_->TakeKey(key)) return;
        if (map_->TakeKey(key) || endCard_->TakeKey(key) || welcome_->TakeKey(key)) return;
        if (key == Qt::Key_Escape && Escape()) return;
        // Enter and Space take the prompt's step while it shows, else check the word: one key
        // for a child who cannot read the menus yet.
        if (IsGoOnKey(key)) {
            if (prompt_->isVisible()) {
                TakePromptStep();
            } else {
                CheckSpelling();
            }
            return;
        }
        keyHeld_ = true;
        session_->KeyPressed(RulesKey(key));
        Refresh();
    });
    connect(keys_, &KeyRouter::keyReleased, this, [this] {
        keyHeld_ = false;
        if (Waiting() || map_->isVisible() || endCard_->isVisible()) return;
        session_->KeyReleased();
        Refresh();
    });

    // A click, a tap or a swipe is an arrow key like the keyboard's.
    auto* pointer = new BoardPointer(board_, session_->state(),
                                     [this] { return !Waiting() && !map_->isVisible(); });
    connect(pointer, &BoardPointer::arrowPressed, keys_, &KeyRouter::keyPressed);
    connect(pointer, &BoardPointer::arrowReleased, keys_, &KeyRouter::keyReleased);

    connect(prompt_, &BoardPrompt::taken, this, &GameWindow::TakePromptStep);
    connect(prompt_, &BoardPrompt::alternativeTaken, this, &GameWindow::TakePromptAlternative);
    hintArrow_ = new HintArrow(board_);
    firstSteps_ = new FirstSteps(board_);
    connect(firstSteps_, &FirstSteps::hintWanted, this, &GameWindow::ShowHint);
    connect(keys_, &KeyRouter::keyPressed, firstSteps_, &FirstSteps::KeyPressed);
    hintShowing_.setParent(this);
    hintShowing_.setSingleShot(true);
    hintShowing_.setInterval(kHintSeconds * 1000);
    connect(&hintShowing_, &QTimer::timeout, this, [this] {
        // Only the arrow goes by itself; a card waits for its answer.
        if (session_->offer() == session::Offer::None) session_->PutHintAway();
        Refresh();
    });
    welcome_ = new WelcomeCard(*pictures_, board_);
    connect(welcome_, &WelcomeCard::continued, this, [this] { Loaded(session_->Continue()); });
    connect(welcome_, &WelcomeCard::stayed, this, &GameWindow::DismissCard);
    connect(welcome_, &WelcomeCard::mapWanted, this, &GameWindow::OpenMap);
    connect(welcome_, &WelcomeCard::reviewWanted, this, [this] { Loaded(session_->PlayReview()); });
    endCard_ = new EndCard(board_);
    connect(endCard_, &EndCard::mapWanted, this, &GameWindow::OpenMap);
    connect(endCard_, &EndCard::goWanted, this, [this] {
        if (session_->offer() == session::Offer::LevelsLeft) {
            if (!Waiting()) Loaded(session_->PlayFirstLeft());
        } else {
            NextLevel();
        }
    });
    connect(endCard_, &EndCard::closed, this, &GameWindow::DismissCard);
    children_ = new ChildSwitcher(settings_, board_, this);
    connect(children_, &ChildSwitcher::playing, this, &GameWindow::ChildPlays);
    connect(children_, &ChildSwitcher::nameRefused, this, [this](const QString& name) {
        desktop_.Warn(this, QString::fromUtf8(kWindowCaption),
                      QStringLiteral("“%1”不能做小朋友的名字：名字要有 1 到 %2 个字。")
                          .arg(name)
                          .arg(family::kLongestName));
    });
    limit_ = new PlayLimit(
        board_, [this] { return isActiveWindow() && !children_->picker()->isVisible(); }, this);
    // The level in play when the minutes run out is recorded as left, as if the window closed.
    connect(limit_, &PlayLimit::reached, this, [this] {
        session_->Leave();
        Refresh();
    });
    connect(limit_, &PlayLimit::otherChildWanted, this, &GameWindow::AskWhoPlays);
    connect(limit_, &PlayLimit::resumed, this, &GameWindow::Refresh);
    map_ = new LevelMapView(*pictures_, board_);
    connect(map_, &LevelMapView::chosen, this,
            [this](const std::filesystem::path& level) { Loaded(session_->Choose(level)); });
    connect(map_, &LevelMapView::closed, this, &GameWindow::DismissCard);

    // Children of the window, so they live and die with it.
    gravityTimer_.setParent(this);
    letterTimer_.setParent(this);
    gravityTimer_.setObjectName(QStringLiteral("Timer1"));
    gravityTimer_.setInterval(rules::kGravityTick);
    connect(&gravityTimer_, &QTimer::timeout, this, [this] {
        session_->GravityTick();
        Refresh();
    });
    letterTimer_.setObjectName(QStringLiteral("Timer2"));
    letterTimer_.setInterval(rules::kLetterTick);
    connect(&letterTimer_, &QTimer::timeout, this, [this] {
        session_->LetterTick();
        Refresh();
    });
    // Started by the first Refresh below, once the board is known.

    session_->SetUserLevels(common::PathOf(common::UserLevelFolder()));
    startProblems_ = session_->StartUp(
        levelFile.isEmpty() ? std::nullopt : std::optional(common::PathOf(levelFile)));
    UpdateCommands();
    Refresh();
    adjustSize();
}

GameWindow::~GameWindow() = default;

void GameWindow::BuildMenus() {
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto command) {
        QAction* action = menu->addAction(text, this, command);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu* game = menuBar()->addMenu(QStringLiteral("游戏(&G)"));
    game->setObjectName(QStringLiteral("mnuGame"));
    addItem(game, "mnuOpen", QStringLiteral("选择关卡(&O)"), &GameWindow::ChooseLevel);
    addItem(game, "mnuMap", QStringLiteral("关卡地图(&M)"), &GameWindow::OpenMap)
        ->setShortcut(Qt::Key_F2);
    restartAction_ =
        addItem(game, "mnuRestart", QStringLiteral("重新开始(&R)"), &GameWindow::RestartLevel);
    nextAction_ = addItem(game, "mnuNext", QStringLiteral("下一关(&N)"), &GameWindow::NextLevel);
    undoAction_ = addItem(game, "mnuUndo", QStringLiteral("撤销一步(&U)"), &GameWindow::Undo);
    undoAction_->setShortcuts({QKeySequence(Qt::Key_Backspace), QKeySequence::Undo});
    addItem(game, "mnuHint", QStringLiteral("提示(&H)"), &GameWindow::ShowHint)
        ->setShortcut(Qt::Key_H);
    // The folder may have gained a level since the last one loaded.
    connect(game, &QMenu::aboutToShow, this, &GameWindow::UpdateCommands);
    addItem(game, "mnuCheck", QStringLiteral("审核拼写结果(&C)"), &GameWindow::CheckSpelling);
    addItem(game, "mnuSay", QStringLiteral("听单词(&S)"), [this] { session_->SayWord(); });
    game->findChild<QAction*>(QStringLiteral("mnuSay"))->setShortcut(Qt::Key_F5);
    autoSayAction_ = game->addAction(QStringLiteral("自动读单词"));
    autoSayAction_->setObjectName(QStringLiteral("mnuAutoSay"));
    autoSayAction_->setCheckable(true);
    autoSayAction_->setChecked(session_->autoSay());
    connect(autoSayAction_, &QAction::toggled, this, [this](bool on) { session_->SetAutoSay(on); });
    // The child's own choice: the tick follows whoever plays.
    QAction* dictation = game->addAction(QStringLiteral("听写"));
    dictation->setObjectName(QStringLiteral("mnuDictation"));
    dictation->setCheckable(true);
    dictation->setChecked(session_->dictation());
    connect(game, &QMenu::aboutToShow, dictation,
            [this, dictation] { dictation->setChecked(session_->dictation()); });
    connect(dictation, &QAction::triggered, this, [this](bool on) {
        session_->SetDictation(on);
        Refresh();
    });
    QMenu* sound = game->addMenu(QStringLiteral("声音(&V)"));
    soundAction_ = sound->addAction(QStringLiteral("开启声音"));
    soundAction_->setObjectName(QStringLiteral("mnuSound"));
    soundAction_->setCheckable(true);
    soundAction_->setChecked(settings_.Flag(kSoundKey, true));
    connect(soundAction_, &QAction::toggled, this, [this](bool on) {
        settings_.SetFlag(kSoundKey, on);
        emit soundSwitched(on);
    });
    sound->addSection(QStringLiteral("读单词的声音"));
    new VoiceChoice(*sound, *speech_, settings_);
    fullScreenAction_ = game->addAction(QStringLiteral("全屏(&F)"));
    fullScreenAction_->setObjectName(QStringLiteral("mnuFullScreen"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcut(Qt::Key_F11);
    connect(fullScreenAction_, &QAction::toggled, this, &GameWindow::SetFullScreen);
    game->addSeparator();
    switchChildAction_ =
        addItem(game, "mnuSwitchChild", QStringLiteral("换个小朋友(&W)"), &GameWindow::AskWhoPlays);
    switchChildAction_->setEnabled(false);
    addItem(game, "mnuParents", QStringLiteral("家长…(&P)"), &GameWindow::OpenParentsCorner);
    editAction_ =
        addItem(game, "mnuEdit", QStringLiteral("编辑关卡(&E)"), &GameWindow::LaunchEditor);
    addItem(game, "mnuReport", QStringLiteral("学习报告(&L)"), &GameWindow::OpenReportPastGate);
    game->addSeparator();
    exitAction_ = addItem(game, "mnuExit", QStringLiteral("退出(&X)"), &GameWindow::Exit);
    // 儿童模式 as the last run left it; shown, not written back: writing the settings file waits
    // for the disk, and the first frame should not.
    ShowChildMode(settings_.Flag(kChildModeKey, false));

    // At the far end of the menu bar, where a child can find it without reading the menus.
    auto* hintButton = new QToolButton(menuBar());
    hintButton->setObjectName(QStringLiteral("hintButton"));
    hintButton->setText(QStringLiteral("提示"));
    hintButton->setIcon(LightBulbIcon());
    hintButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    hintButton->setAutoRaise(true);
    hintButton->setFocusPolicy(Qt::NoFocus);
    hintButton->setCursor(Qt::PointingHandCursor);
    hintButton->setToolTip(QStringLiteral("不知道怎么走了？点这里，看看下一步往哪儿走。"));
    connect(hintButton, &QToolButton::clicked, this, &GameWindow::ShowHint);
    menuBar()->setCornerWidget(hintButton, Qt::TopRightCorner);
    // The child playing, small at the near end of the menu bar: their own animal tells whose game
    // this is without reading, and a click on it asks who plays next.
    childFace_ = new QToolButton(menuBar());
    childFace_->setObjectName(QStringLiteral("childFace"));
    childFace_->setAutoRaise(true);
    childFace_->setFocusPolicy(Qt::NoFocus);
    childFace_->setCursor(Qt::PointingHandCursor);
    // As tall as the menus' own line, and growing with it.
    const int faceSide = menuBar()->fontMetrics().height() * 3 / 2;
    childFace_->setIconSize(QSize(faceSide, faceSide));
    childFace_->hide();
    connect(childFace_, &QToolButton::clicked, this, &GameWindow::AskWhoPlays);
    menuBar()->setCornerWidget(childFace_, Qt::TopLeftCorner);

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuReadme", QStringLiteral("玩法说明"), &GameWindow::ShowReadme);
    addItem(help, "mnuHome", QStringLiteral("软件主页"), &GameWindow::OpenHomePage);
    help->addSeparator();
    addItem(help, "mnuAbout", QStringLiteral("关于本软件(&A)"), &GameWindow::ShowAbout);
}

void GameWindow::Refresh() {
    const rules::GameState& state = session_->state();
    board_->Show(state);
    const session::WordOnShow word = session_->wordOnShow();
    const QString caption = QString::fromStdString(word.text);
    if (topBar_->caption()->text() != caption) topBar_->caption()->setText(caption);
    topBar_->picture()->Show(word.picture);
    topBar_->right()->setVisible(state.banner() == rules::Banner::Right);
    topBar_->wrong()->setVisible(state.banner() == rules::Banner::Wrong);
    undoAction_->setEnabled(session_->canUndo());
    ShowHintArrow();
    ShowPrompt();
    TimersFollowBoard();
    firstSteps_->Follow(firstLevel_ && !session_->canUndo() && !Waiting() &&
                        session_->offer() == session::Offer::None && !map_->isVisible());
}

void GameWindow::TimersFollowBoard() {
    // At rest a tick changes nothing, so the timers sleep instead of waking the program fifteen
    // times a second; every change of the board comes through Refresh and wakes them again.
    const bool awake = keyHeld_ || session_->ticksWouldChange();
    if (awake == gravityTimer_.isActive()) return;
    if (awake) {
        gravityTimer_.start();
        letterTimer_.start();
    } else {
        gravityTimer_.stop();
        letterTimer_.stop();
    }
}

void GameWindow::ShowPrompt() {
    // The picker and the rest card stand for the whole game: no card of a level shows over them.
    const session::Offer offer = Waiting() ? session::Offer::None : session_->offer();
    welcome_->Follow(offer, *session_);
    if (endCard_->Follow(offer, *session_) && sounds_ != nullptr) sounds_->PlayFanfare();
    // Where the man was crushed, or stuck, stays in sight beside the card.
    const bool aboutTheMan = offer == session::Offer::PlayAgain ||
                             offer == session::Offer::ChooseAnother ||
                             offer == session::Offer::NoWayOn;
    prompt_->KeepClearOf(aboutTheMan ? std::optional(session_->state().manCell()) : std::nullopt);
    const QString takeBack = session_->canUndo() ? QStringLiteral("撤销一步") : QString();
    switch (offer) {
        case session::Offer::PlayAgain:
            prompt_->Offer(BoardPrompt::Step::TryAgain, QStringLiteral("哎呀，小人被压住了！"),
                           QStringLiteral("再试一次"), takeBack);
            break;
        case session::Offer::ChooseAnother:
            prompt_->Offer(BoardPrompt::Step::TryAgain, QStringLiteral("哎呀，小人被压住了！"),
                           QStringLiteral("选择关卡"), takeBack);
            break;
        case session::Offer::NextLevel: {
            // The word just won, large with its picture and meaning, when it has either.
            const session::WordOnShow word = session_->wordOnShow();
            prompt_->Offer(BoardPrompt::Step::NextLevel, QStringLiteral("拼对了，真棒！"),
                           QStringLiteral("下一关"), QString(),
                           word.illustrated()
                               ? BoardPrompt::Word{word.picture, QString::fromStdString(word.text)}
                               : BoardPrompt::Word{});
            break;
        }
        case session::Offer::NoWayOn:
            prompt_->Offer(BoardPrompt::Step::TakeBack,
                           QStringLiteral("从这里走不到终点了，没关系！"),
                           QStringLiteral("撤销一步"), QStringLiteral("重新开始"));
            prompt_->SetStepEnabled(session_->canUndo());
            break;
        case session::Offer::TakeBack: {
            // The undo command lives in the menu: the card itself is where to take the steps back.
            const std::size_t steps = session_->hintUndoSteps();
            prompt_->Offer(
                BoardPrompt::Step::TakeBack, QStringLiteral("往回退几步，就又能走到终点啦！"),
                steps == 1 ? QStringLiteral("撤销一步") : QStringLiteral("撤销 %1 步").arg(steps),
                QStringLiteral("重新开始"));
            break;
        }
        case session::Offer::HintUndecided:
            prompt_->Offer(BoardPrompt::Step::NextLevel,
                           QStringLiteral("这一步有点难，我一下子也没想出来。"),
                           QStringLiteral("接着玩"));
            break;
        case session::Offer::WelcomeBack:
        case session::Offer::AllWon:
        case session::Offer::PackDone:
        case session::Offer::LevelsLeft:
        case session::Offer::None: prompt_->Withdraw(); break;
    }
    if (map_->isVisible()) map_->raise();
}

void GameWindow::TakePromptStep() {
    switch (session_->offer()) {
        case session::Offer::PlayAgain: RestartLevel(); break;
        case session::Offer::ChooseAnother: ChooseLevel(); break;
        case session::Offer::NextLevel: NextLevel(); break;
        case session::Offer::NoWayOn:
            if (session_->canUndo()) Undo();
            break;
        case session::Offer::TakeBack:
            session_->TakeBackAsHinted();
            Refresh();
            break;
        case session::Offer::HintUndecided:
            session_->PutHintAway();
            Refresh();
            break;
        case session::Offer::WelcomeBack:
        case session::Offer::AllWon:
        case session::Offer::PackDone:
        case session::Offer::LevelsLeft:
        case session::Offer::None: break;
    }
}

void GameWindow::TakePromptAlternative() {
    switch (session_->offer()) {
        case session::Offer::PlayAgain:
        case session::Offer::ChooseAnother: Undo(); break;
        case session::Offer::NoWayOn:
        case session::Offer::TakeBack: RestartLevel(); break;
        case session::Offer::NextLevel:
        case session::Offer::HintUndecided:
        case session::Offer::WelcomeBack:
        case session::Offer::AllWon:
        case session::Offer::PackDone:
        case session::Offer::LevelsLeft:
        case session::Offer::None: break;
    }
}

void GameWindow::DismissCard() {
    session_->Dismiss();
    Refresh();
}

void GameWindow::ShowHint() {
    if (Waiting() || session_->hintPending()) return;
    const session::HintQuestion question = session_->AskHint();
    session::Session* session = session_.get();
    hintSearch_.Start(
        [session, question](const std::atomic<bool>& cancel) {
            return session->SearchHint(question, &cancel);
        },
        [this, question](const solver::HintAnswer& answer) {
            session_->HintFound(question, answer);
            HintArrived();
        });
    Refresh();
}

void GameWindow::HintArrived() {
    if (session_->hint()) {
        hintShowing_.start();
        if (sounds_ != nullptr) sounds_->PlayHintChime();
    }
    Refresh();
}

void GameWindow::ShowHintArrow() {
    if (!session_->hintPending() && hintSearch_.running()) hintSearch_.Cancel();
    const std::optional<solver::Hint>& hint = session_->hint();
    const int man = session_->state().manCell();
    if (!hint || *hint == solver::Hint::None || *hint == solver::Hint::Unknown ||
        *hint == solver::Hint::Undo) {
        hintShowing_.stop();
        hintArrow_->Clear();
        return;
    }
    if (*hint == solver::Hint::Check) {
        // The arrow draws in design pixels, whatever the bar's size on screen.
        hintArrow_->PointUpAt(topBar_->DesignRect(topBar_->check()).center().x());
        return;
    }
    const int dx = *hint == solver::Hint::Left ? -1 : *hint == solver::Hint::Right ? 1 : 0;
    const int dy = *hint == solver::Hint::Up ? -1 : *hint == solver::Hint::Down ? 1 : 0;
    hintArrow_->PointFrom(CellRect(man).topLeft(), dx, dy);
}

void GameWindow::UpdateCommands() {
    session_->LookForNext();
    // What the child won is in the record, which is opened once the first frame is up.
    firstLevel_ = familyStarted_ &&
                  session_->levelPath() == common::PathOf(programFolder_) / "level1.bdt" &&
                  session_->PackInPlay().wonCount() == 0;
    restartAction_->setEnabled(session_->canRestart());
    nextAction_->setEnabled(session_->nextLevel().has_value());
}

void GameWindow::Loaded(const session::LoadOutcome& outcome) {
    UpdateCommands();
    Refresh();
    if (outcome.kind == session::LoadOutcome::Kind::Refused) {
        ReportRefusal(outcome, QStringLiteral("还接着玩原来的关卡。"));
    }
}

void GameWindow::ReportRefusal(const session::LoadOutcome& refused, const QString& whatNow) {
    desktop_.Warn(this, QString::fromUtf8(kWindowCaption),
                  common::LevelProblemText(refused.problem, common::NameOf(refused.path)) +
                      QStringLiteral("\n\n") + whatNow);
}

void GameWindow::ChooseLevel() {
    if (Waiting()) return;
    // 儿童模式 keeps the child among the levels of the packs: the map instead of the file dialog.
    if (childMode()) {
        if (!map_->isVisible()) OpenMap();
        return;
    }
    const QString path = desktop_.AskForLevel(this, programFolder_);
    Loaded(session_->Choose(path.isEmpty() ? std::nullopt : std::optional(common::PathOf(path))));
}

void GameWindow::OpenMap() {
    if (Waiting()) return;
    if (map_->isVisible()) {
        map_->hide();
        DismissCard();
        return;
    }
    // The map takes the place of the card that offered it.
    session_->DismissForMap();
    Refresh();
    map_->Open(session_->Map(common::PathOf(common::UserLevelFolder())));
}

void GameWindow::OpenReport() {
    if (report_) {
        report_->ShowChild(session_->child());
        report_->raise();
        report_->activateWindow();
        return;
    }
    record_.Open();
    const QString problem = record_.TakeProblem();
    if (!problem.isEmpty()) desktop_.Warn(this, QString::fromUtf8(kWindowCaption), problem);
    auto packsOf = [this](store::ChildId child) {
        std::vector<PackStars> stars;
        for (const session::Pack& pack :
             session_->Map(common::PathOf(common::UserLevelFolder()), child).packs) {
            stars.push_back({QFile::decodeName(QByteArray::fromStdString(session::PackName(pack))),
                             pack.wonCount(), static_cast<int>(pack.levels.size())});
        }
        return stars;
    };
    report_ = new ReportWindow(record_.store(), packsOf, session_->child(), this);
    report_->SetScale(stage_->scale());
    report_->show();
}

void GameWindow::OpenReportPastGate() {
    // What a child did is for the grown-ups to read, as everything else of theirs.
    if (GrownUpPasses(this, QStringLiteral("看学习报告"))) OpenReport();
}

void GameWindow::RestartLevel() {
    if (!Waiting()) Loaded(session_->Restart());
}

void GameWindow::Undo() {
    if (Waiting()) return;
    session_->Undo();
    Refresh();
}

void GameWindow::NextLevel() {
    if (!Waiting()) Loaded(session_->Next());
}

void GameWindow::CheckSpelling() {
    if (Waiting()) return;
    session_->CheckSpelling();
    Refresh();
}

void GameWindow::LaunchEditor() {
    // Only the editor that ships beside the game: never one found through the current folder
    // or the search path.
    const QString editor = QDir(programFolder_).filePath(QStringLiteral("Mossgrid"));
    if (!desktop_.StartDetached(editor)) {
        desktop_.Warn(
            this, QStringLiteral("编辑关卡"),
            QStringLiteral("无法启动关卡编辑器：\n%1").arg(QDir::toNativeSeparators(editor)));
    }
}

void GameWindow::ShowReadme() {
    // Our own window rather than the desktop's choice of program for a text file, which may be
    // a terminal editor, or nothing at all.
    if (!readme_) {
        readme_ = new TextViewer(QDir(programFolder_).filePath(QStringLiteral("readme.txt")), this);
        readme_->SetScale(stage_->scale());
    }
    readme_->show();
    readme_->raise();
    readme_->activateWindow();
}

void GameWindow::OpenHomePage() { desktop_.OpenUrl(QUrl(QString::fromLatin1(kHomePage))); }

void GameWindow::ShowAbout() {
    desktop_.Inform(this, QStringLiteral("关于本软件"),
                    QStringLiteral("%1\n\n联系我们：%2\n软件主页：%3")
                        .arg(QString::fromUtf8(kWindowCaption),
                             QString::fromLatin1(kContactAddress), QString::fromLatin1(kHomePage)));
}

void GameWindow::Exit() {
    RememberWindow();
    session_->Leave();
    session_->CloseLevelFile();
    QCoreApplication::exit(0);
}

QSize GameWindow::designSize() const { return kClientSize + QSize(0, menus_->designHeight()); }

QSize GameWindow::FirstSize(const QScreen& screen) const {
    const Scale scale(WholeTimesWithin(screen.size() * 0.8, kClientSize) * kCellSize,
                      screen.devicePixelRatio());
    return scale.Map(designSize());
}

void GameWindow::ShowAsLeft(bool fullScreen) {
    QSize size = settings_.Size(kSizeKey, QSize());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        if (!size.isValid()) size = FirstSize(*screen);
        size = size.boundedTo(screen->availableGeometry().size());
        resize(size.expandedTo(minimumSizeHint()));
        move(screen->availableGeometry().center() - rect().center());
    }
    Qt::WindowStates state;
    if (settings_.Flag(kMaximizedKey, false)) state |= Qt::WindowMaximized;
    if (fullScreen || settings_.Flag(kFullScreenKey, false)) state |= Qt::WindowFullScreen;
    setWindowState(state);
    show();
}

void GameWindow::SetFullScreen(bool on) {
    settings_.SetFlag(kFullScreenKey, on);
    if (on == isFullScreen()) return;
    // Leaving full screen, a window that was maximised before is maximised again.
    setWindowState(on ? windowState() | Qt::WindowFullScreen
                      : windowState() & ~Qt::WindowFullScreen);
}

bool GameWindow::soundOn() const { return soundAction_->isChecked(); }

void GameWindow::ScaleTo(const Scale& scale) {
    // Decoded away from this thread while the window lays itself out for the new size.
    pictures_->Prepare(scale);
    menus_->SetScale(scale);
    board_->SetScale(scale);
    topBar_->SetScale(scale);
    prompt_->SetScale(scale);
    welcome_->SetScale(scale);
    firstSteps_->SetScale(scale);
    endCard_->SetScale(scale);
    children_->SetScale(scale);
    limit_->SetScale(scale);
    map_->SetScale(scale);
    if (report_) report_->SetScale(scale);
    if (readme_) readme_->SetScale(scale);
    // The arrow draws in design pixels over the whole board, whatever its size.
    hintArrow_->setGeometry(board_->rect());
    // The hot areas' tooltips are read at the size of the picture they explain. Their font is
    // the whole program's: its size at the default scale is taken before it is ever changed.
    static const QFont defaultTipFont = QToolTip::font();
    QFont tipFont = defaultTipFont;
    tipFont.setPointSizeF(scale.MapF(defaultTipFont.pointSizeF()));
    QToolTip::setFont(tipFont);
}

bool GameWindow::Escape() {
    const session::Offer offer = session_->offer();
    if (prompt_->isVisible() &&
        (offer == session::Offer::NoWayOn || offer == session::Offer::TakeBack ||
         offer == session::Offer::HintUndecided)) {
        // A hint's card closes, and the game goes on as it was.
        session_->PutHintAway();
        Refresh();
        return true;
    }
    if (prompt_->isVisible()) {
        prompt_->Dismiss();
        return true;
    }
    if (isFullScreen()) {
        SetFullScreen(false);
        return true;
    }
    return false;
}

void GameWindow::RememberWindow() {
    settings_.SetFlag(kFullScreenKey, isFullScreen());
    settings_.SetFlag(kMaximizedKey, isMaximized());
    // The size to come back to from full screen or maximised, as the window manager keeps it.
    settings_.SetSize(kSizeKey, isFullScreen() || isMaximized() ? normalGeometry().size() : size());
}

void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Full screen left or entered some other way than the menu, by the window manager say.
    const QSignalBlocker quiet(fullScreenAction_);
    fullScreenAction_->setChecked(isFullScreen());
}

void GameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!startProblems_.empty()) QTimer::singleShot(0, this, &GameWindow::ReportStartProblems);
}

void GameWindow::ReportStartProblems() {
    const std::vector<session::LoadOutcome> problems = std::exchange(startProblems_, {});
    for (const session::LoadOutcome& refused : problems) {
        // A level named on the command line gives way to the first level, when that one plays.
        const bool played = session_->hasLevelFile();
        ReportRefusal(refused, played ? QStringLiteral("先玩第一关吧。")
                                      : QStringLiteral("请从“游戏”菜单里选择一个关卡。"));
    }
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (!closingForGood_ && childMode() && !GrownUpPasses(this, QStringLiteral("关闭游戏"))) {
        event->ignore();
        return;
    }
    RememberWindow();
    session_->Leave();
    session_->CloseLevelFile();
    QMainWindow::closeEvent(event);
}

}  // namespace shell

namespace shell {

void GameWindow::StartFamily() {
    // The record is opened here, not before: the first frame never waits for the disk.
    record_.Open();
    familyStarted_ = true;
    UpdateCommands();
    if (record_.store() != nullptr) children_->Open(record_.store()->file());
    children_->Start(childNamed_);
    // Without a record the game plays as one child and greets them at once; with one, the
    // greeting waits until the child playing is known.
    if (children_->children() == nullptr) {
        greeted_ = true;
        session_->Shown();
    }
    Refresh();
    QStringList problems;
    for (const QString& problem : {record_.TakeProblem(), settings_.TakeProblem()}) {
        if (!problem.isEmpty()) problems << problem;
    }
    if (!problems.isEmpty()) {
        desktop_.Warn(this, QString::fromUtf8(kWindowCaption),
                      problems.join(QStringLiteral("\n\n")));
    }
}

void GameWindow::ChildPlays(const family::Child& child) {
    childSettings_.Follow(children_->children(), child.id);
    session_->SetChild(child.id);
    MakeReview();
    {
        const QSignalBlocker quiet(autoSayAction_);
        autoSayAction_->setChecked(session_->autoSay());
    }
    findChild<QAction*>(QStringLiteral("mnuDictation"))->setChecked(session_->dictation());
    limit_->Follow(children_->children(), child, children_->hasChoice());
    ShowWhoPlays();
    if (!std::exchange(greeted_, true)) session_->Shown();
    UpdateCommands();
    Refresh();
}

void GameWindow::MakeReview() {
    reviewMaking_.Cancel();
    if (record_.store() == nullptr) return;
    std::optional<session::ReviewPlan> plan =
        session::PlanReview(*record_.store(), session_->child(), *clock_, common::DataFolder());
    if (!plan) return;
    reviewMaking_.Start(
        [plan = std::move(*plan)](const std::atomic<bool>& cancel) {
            return session::MakeReview(plan, &cancel);
        },
        [this](const std::optional<session::Review>& review) {
            if (!review) return;
            session_->ReviewReady(*review);
            Refresh();
        });
}

bool GameWindow::Waiting() const { return children_->picker()->isVisible() || limit_->resting(); }

void GameWindow::AskWhoPlays() {
    if (!children_->hasChoice()) return;
    map_->hide();
    children_->AskWho();
}

void GameWindow::OpenParentsCorner() {
    family::ChildList* children = children_->children();
    if (children == nullptr) {
        desktop_.Warn(this, QStringLiteral("家长"),
                      QStringLiteral("学习记录打不开，现在不能设置小朋友。游戏照常进行。"));
        return;
    }
    if (!GrownUpPasses(this, QStringLiteral("进入家长设置"))) return;
    ParentsCorner corner(*children, childMode(), this);
    if (children_->child()) corner.Choose(children_->child()->id);
    // The report opens once the corner has closed: a window behind a dialog cannot be read.
    std::optional<std::int64_t> reportFor;
    corner.OfferReport();
    connect(&corner, &ParentsCorner::reportWanted, &corner, [&](std::int64_t child) {
        reportFor = child;
        corner.accept();
    });
    corner.exec();
    SetChildMode(corner.childMode());
    // The child playing may have been renamed, given a new face or a limit, or removed.
    children_->Reread();
    if (children_->child()) {
        limit_->Follow(children, children_->child(), children_->hasChoice());
    }
    ShowWhoPlays();
}

void GameWindow::ShowWhoPlays() {
    switchChildAction_->setEnabled(children_->hasChoice());
    const QString caption = QString::fromUtf8(kWindowCaption);
    // One child alone needs no face: the game is theirs whoever sits down.
    if (!children_->hasChoice() || !children_->child()) {
        childFace_->hide();
        setWindowTitle(caption);
        return;
    }
    const family::Child& child = *children_->child();
    const QString name = QString::fromStdString(child.name);
    childFace_->setIcon(FaceIcon(child.picture));
    childFace_->setToolTip(QStringLiteral("%1在玩。点这里换个小朋友。").arg(name));
    childFace_->show();
    setWindowTitle(QStringLiteral("%1 - %2").arg(name, caption));
}

void GameWindow::CloseForGood() {
    closingForGood_ = true;
    close();
}

bool GameWindow::childMode() const { return !exitAction_->isVisible(); }

void GameWindow::SetChildMode(bool on) {
    settings_.SetFlag(kChildModeKey, on);
    ShowChildMode(on);
}

void GameWindow::ShowChildMode(bool on) {
    editAction_->setVisible(!on);
    exitAction_->setVisible(!on);
}

}  // namespace shell
