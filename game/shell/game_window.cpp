// The game window: it owns the game state, shows it after every event and runs the commands.
#include "game/shell/game_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>

#include "common/level_problem.h"
#include "game/shell/board_prompt.h"
#include "game/shell/board_view.h"
#include "game/shell/desktop.h"
#include "game/shell/hot_area.h"
#include "game/shell/key_codes.h"
#include "game/shell/key_router.h"
#include "game/shell/pictures.h"
#include "game/shell/product.h"
#include "game/shell/speech.h"
#include "game/shell/text_viewer.h"
#include "game/shell/top_bar.h"
#include "level/level_pack.h"

namespace shell {

GameWindow::GameWindow(const QString& programFolder, rules::CuePlayer& cues, Desktop& desktop,
                       const QString& levelFile, SpeechOutput* speechOutput)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      programFolder_(programFolder),
      startLevel_(levelFile.isEmpty()
                      ? QDir(programFolder).filePath(QString::fromLatin1(level::kDefaultLevelName))
                      : levelFile),
      desktop_(desktop),
      pictures_(std::make_unique<Pictures>()),
      state_(cues),
      speech_(new Speech(speechOutput, this)) {
    setObjectName(QStringLiteral("frmBoulder"));
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    setWindowIcon(pictures_->icon());

    board_ = new BoardView(*pictures_, this);
    topBar_ = new TopBar(*pictures_, board_);
    setCentralWidget(board_);
    // Queued, so that the frame reaches the screen before anything waiting for it runs.
    connect(board_, &BoardView::firstPainted, this, &GameWindow::firstFrameShown,
            Qt::QueuedConnection);
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);

    connect(topBar_->open(), &HotArea::clicked, this, &GameWindow::ChooseLevel);
    connect(topBar_->check(), &HotArea::clicked, this, &GameWindow::CheckSpelling);
    connect(ClickWatcher::Watch(topBar_->caption(), QStringLiteral("听一听这个单词"),
                                pictures_->hand()),
            &ClickWatcher::clicked, this, [this] { speech_->Say(state_.word()); });
    connect(this, &GameWindow::firstFrameShown, this, &GameWindow::SayWordOnLoad);

    keys_ = new KeyRouter(this);
    qApp->installEventFilter(keys_);
    connect(keys_, &KeyRouter::keyPressed, this, [this](int key) {
        // While the prompt shows, Enter and Space take its step: one key for a child who cannot
        // read the menus yet.
        const bool stepKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (stepKey && prompt_->isVisible()) {
            TakePromptStep();
            return;
        }
        state_.KeyPressed(RulesKey(key));
        Refresh();
    });
    connect(keys_, &KeyRouter::keyReleased, this, [this] {
        state_.KeyReleased();
        Refresh();
    });

    prompt_ = new BoardPrompt(board_);
    connect(prompt_, &BoardPrompt::taken, this, &GameWindow::TakePromptStep);

    // Children of the window, so they live and die with it.
    gravityTimer_.setParent(this);
    letterTimer_.setParent(this);
    gravityTimer_.setObjectName(QStringLiteral("Timer1"));
    gravityTimer_.setInterval(200);
    connect(&gravityTimer_, &QTimer::timeout, this, [this] {
        state_.GravityTick();
        Refresh();
    });
    letterTimer_.setObjectName(QStringLiteral("Timer2"));
    letterTimer_.setInterval(100);
    connect(&letterTimer_, &QTimer::timeout, this, [this] {
        state_.LetterTick();
        Refresh();
    });
    gravityTimer_.start();
    letterTimer_.start();

    startProblem_ = state_.Start(QFile::encodeName(startLevel_).toStdString());
    UpdateCommands();
    Refresh();

    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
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
    restartAction_ =
        addItem(game, "mnuRestart", QStringLiteral("重新开始(&R)"), &GameWindow::RestartLevel);
    nextAction_ = addItem(game, "mnuNext", QStringLiteral("下一关(&N)"), &GameWindow::NextLevel);
    // The folder may have gained a level since the last one loaded.
    connect(game, &QMenu::aboutToShow, this, &GameWindow::UpdateCommands);
    addItem(game, "mnuCheck", QStringLiteral("审核拼写结果(&C)"), &GameWindow::CheckSpelling);
    addItem(game, "mnuSay", QStringLiteral("听单词(&S)"), [this] { speech_->Say(state_.word()); });
    game->findChild<QAction*>(QStringLiteral("mnuSay"))->setShortcut(Qt::Key_F5);
    QAction* autoSay = game->addAction(QStringLiteral("自动读单词"));
    autoSay->setObjectName(QStringLiteral("mnuAutoSay"));
    autoSay->setCheckable(true);
    autoSay->setChecked(Speech::AutoSay());
    connect(autoSay, &QAction::toggled, this, &Speech::SetAutoSay);
    game->addSeparator();
    addItem(game, "mnuEdit", QStringLiteral("编辑关卡(&E)"), &GameWindow::LaunchEditor);
    game->addSeparator();
    addItem(game, "mnuExit", QStringLiteral("退出(&X)"), &GameWindow::Exit);

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuReadme", QStringLiteral("玩法说明"), &GameWindow::ShowReadme);
    addItem(help, "mnuHome", QStringLiteral("软件主页"), &GameWindow::OpenHomePage);
    help->addSeparator();
    addItem(help, "mnuAbout", QStringLiteral("关于本软件(&A)"), &GameWindow::ShowAbout);
}

void GameWindow::Refresh() {
    board_->Show(state_);
    const QString caption = TopBar::Caption(state_.word());
    if (topBar_->caption()->text() != caption) topBar_->caption()->setText(caption);
    topBar_->right()->setVisible(state_.banner() == rules::Banner::Right);
    topBar_->wrong()->setVisible(state_.banner() == rules::Banner::Wrong);
    ShowPrompt();
}

void GameWindow::ShowPrompt() {
    if (state_.isDead()) {
        // With no level open there is nothing to play again; another level is the way on.
        prompt_->Offer(
            BoardPrompt::Step::TryAgain, QStringLiteral("哎呀，小人被压住了！"),
            state_.hasLevelFile() ? QStringLiteral("再试一次") : QStringLiteral("选择关卡"));
    } else if (state_.banner() == rules::Banner::Right && nextLevel_) {
        prompt_->Offer(BoardPrompt::Step::NextLevel, QStringLiteral("拼对了，真棒！"),
                       QStringLiteral("下一关"));
    } else {
        prompt_->hide();
    }
}

void GameWindow::TakePromptStep() {
    if (state_.isDead()) {
        state_.hasLevelFile() ? RestartLevel() : ChooseLevel();
    } else if (state_.banner() == rules::Banner::Right && nextLevel_) {
        NextLevel();
    }
}

void GameWindow::UpdateCommands() {
    nextLevel_.reset();
    if (const auto& open = state_.levelPath()) {
        nextLevel_ = level::NextLevel(*open, QFile::encodeName(programFolder_).toStdString());
    }
    restartAction_->setEnabled(state_.hasLevelFile());
    nextAction_->setEnabled(nextLevel_.has_value());
}

void GameWindow::LevelLoaded(const QString& path, const rules::GameState::LoadProblem& problem) {
    UpdateCommands();
    Refresh();
    if (problem) {
        ReportLevelProblem(path, *problem);
    } else {
        SayWordOnLoad();
    }
}

void GameWindow::ReportLevelProblem(const QString& path, level::ReadProblem problem) {
    desktop_.Warn(
        this, QString::fromUtf8(kWindowCaption),
        common::LevelProblemText(problem, path) + QStringLiteral("\n\n画面还是原来的样子。"));
}

void GameWindow::ChooseLevel() {
    const QString path = desktop_.AskForLevel(this, programFolder_);
    if (path.isEmpty()) {
        state_.ChooseLevel(std::nullopt);
        UpdateCommands();
        Refresh();
        return;
    }
    LevelLoaded(path, state_.ChooseLevel(QFile::encodeName(path).toStdString()));
}

void GameWindow::RestartLevel() {
    const std::optional<std::filesystem::path> open = state_.levelPath();
    if (!open) return;
    LevelLoaded(QFile::decodeName(open->c_str()), state_.Restart());
}

void GameWindow::NextLevel() {
    UpdateCommands();
    if (!nextLevel_) return;
    const std::filesystem::path next = *nextLevel_;
    LevelLoaded(QFile::decodeName(next.c_str()), state_.ChooseLevel(next));
}

void GameWindow::CheckSpelling() {
    state_.CheckSpelling();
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
    const QString readme = QDir(programFolder_).filePath(QStringLiteral("readme.txt"));
    if (desktop_.OpenUrl(QUrl::fromLocalFile(readme))) return;
    auto* viewer = new TextViewer(readme, this);
    viewer->show();
}

void GameWindow::OpenHomePage() { desktop_.OpenUrl(QUrl(QString::fromLatin1(kHomePage))); }

void GameWindow::ShowAbout() {
    desktop_.Inform(this, QStringLiteral("关于本软件"),
                    QStringLiteral("%1\n\n联系我们：%2\n软件主页：%3")
                        .arg(QString::fromUtf8(kWindowCaption),
                             QString::fromLatin1(kContactAddress), QString::fromLatin1(kHomePage)));
}

void GameWindow::Exit() {
    state_.CloseLevelFile();
    QCoreApplication::exit(0);
}

void GameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (startProblem_) QTimer::singleShot(0, this, &GameWindow::ReportStartProblem);
}

void GameWindow::ReportStartProblem() {
    if (!startProblem_) return;
    const level::ReadProblem problem = *startProblem_;
    startProblem_.reset();
    ReportLevelProblem(startLevel_, problem);
}

void GameWindow::SayWordOnLoad() {
    if (Speech::AutoSay()) {
        speech_->Say(state_.word());
    } else {
        speech_->Stop();
    }
}

void GameWindow::closeEvent(QCloseEvent* event) {
    state_.CloseLevelFile();
    QMainWindow::closeEvent(event);
}

}  // namespace shell
