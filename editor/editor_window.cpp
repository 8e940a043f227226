// Builds the editor window to its fixed pixel layout and routes the user's actions to the
// LevelEditor.
#include "editor/editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/board_look.h"
#include "common/user_levels.h"
#include "editor/image_box.h"
#include "editor/qt_editor_dialogs.h"
#include "editor/word_list_dialog.h"
#include "plinkard/version.h"

namespace editor {

namespace {

constexpr int kClientWidth = 639;
constexpr int kClientHeight = 468;
constexpr int kCellSize = common::kCellPixels;
// A fast drag is followed in steps this short, so no cell it crosses is skipped.
constexpr int kDragStep = kCellSize / 4;
// A save waits this long for a check before it shows a progress dialog the teacher can stop.
constexpr int kQuietCheckMs = 400;

const QColor kBrown(common::kBrown.red, common::kBrown.green, common::kBrown.blue);
const QColor kYellow(255, 255, 0);
const QColor kPeach(255, 192, 128);

// Latin text in the Arial-compatible face; the Chinese in the Simplified Chinese cut, which
// fontconfig would otherwise pass over for the Japanese one under a neutral locale.
QFont Face(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* AddLabel(const QString& name, const QString& text, const QRect& geometry,
                 const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The board cell under a point of the window, or 0 off the board.
int CellAt(QPoint at) { return common::CellAt(at.x(), at.y() - common::kBoardTop); }

}  // namespace

EditorWindow::EditorWindow(WindowSeams seams)
    : ownDialogs_(seams.dialogs ? nullptr : std::make_unique<QtEditorDialogs>(this)),
      ownLauncher_(seams.launcher ? nullptr : std::make_unique<DetachedGameLauncher>()),
      ownChecker_(seams.checker ? nullptr : MakeSolverChecker()),
      dialogs_(seams.dialogs ? *seams.dialogs : *ownDialogs_),
      launcher_(seams.launcher ? *seams.launcher : *ownLauncher_),
      checker_(seams.checker ? seams.checker : ownChecker_.get()),
      checks_(checker_ ? std::make_unique<common::JobRunner>() : nullptr),
      editor_(dialogs_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("关卡编辑 - Lumastel V" PLINKARD_VERSION));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(art_.icon());
    setFixedSize(kClientWidth, kClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBrown);
    setPalette(palette);
    // The window's own face for controls that name none (8 points at 96 dpi): at this size the
    // two lines of Label2 fit its 32 pixels, as the layout expects.
    setFont(Face(11));
    // A click on the board or the palette takes the keyboard from the word box, so that Ctrl+Z
    // then undoes painting rather than typing.
    setFocusPolicy(Qt::ClickFocus);

    BuildPalette();
    BuildBoard();
    BuildWordBox();
    BuildCommands();
    connect(&editor_, &LevelEditor::changed, this, &EditorWindow::LevelChanged);
    ShowLevel();

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

EditorWindow::~EditorWindow() = default;

ImageBox* EditorWindow::AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                                    bool bordered) {
    auto* box = new ImageBox(name, geometry, ImageBox::Fit::Stretch, bordered, this);
    box->setImage(image);
    return box;
}

QPushButton* EditorWindow::AddButton(const QString& name, const QString& text,
                                     const QRect& geometry) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

void EditorWindow::BuildPalette() {
    connect(AddButton(QStringLiteral("btnOPEN"), QStringLiteral("打开关卡"), {8, 27, 92, 18}),
            &QPushButton::clicked, &editor_, qOverload<>(&LevelEditor::OpenLevelFile));
    connect(AddButton(QStringLiteral("btnSAVE"), QStringLiteral("保存关卡"), {113, 27, 92, 18}),
            &QPushButton::clicked, this, &EditorWindow::Save);

    const struct {
        const char* name;
        int left;
        Cell cell;
        const char* tip;
    } kTemplates[] = {
        {"imgMan", 240, level::Tile::Man, "小人"},
        {"imgBoulder", 267, level::Tile::Boulder, "石头"},
        {"imgGrass", 295, level::Tile::Grass, "草地"},
        {"imgDiamond", 322, level::Tile::Diamond, "钻石"},
        {"imgEraser", 349, kEmpty, "橡皮：把格子擦成空地"},
    };
    for (const auto& entry : kTemplates) {
        ImageBox* box = AddTemplate(QString::fromLatin1(entry.name), QRect(entry.left, 26, 25, 20),
                                    art_.templateOf(entry.cell), true);
        box->setToolTip(QString::fromUtf8(entry.tip));
        connect(box, &ImageBox::clicked, this, [this, cell = entry.cell] { Pick(cell); });
    }
    AddTemplate(QStringLiteral("imgLetterPlace"), QRect(440, 24, 25, 22), art_[level::Tile::Place],
                true)
        ->hide();

    AddTemplate(QStringLiteral("imgABC(0)"), QRect(42, 432, 22, 22), art_.fish(), false)->hide();
    for (int k = 1; k <= level::kLetterCount; ++k) {
        const level::Tile letter = level::LetterTile(k);
        ImageBox* box = AddTemplate(QStringLiteral("imgABC(%1)").arg(k),
                                    QRect(10 + 24 * (k - 1), 3, 22, 22), art_[letter], false);
        box->setToolTip(QStringLiteral("字母 %1").arg(QChar('A' + k - 1)));
        connect(box, &ImageBox::clicked, this, [this, letter] { Pick(letter); });
    }

    AddLabel(QStringLiteral("lblCurrent"), QStringLiteral("当前："), QRect(380, 26, 34, 20),
             kYellow, this)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currentBox_ = AddTemplate(QStringLiteral("imgCurrent"), QRect(414, 26, 25, 20), QImage(), true);
    currentBox_->setToolTip(QStringLiteral("正在用来画的图案"));
}

void EditorWindow::BuildBoard() {
    cells_[0] = new ImageBox(QStringLiteral("Image1(0)"), QRect(69, 435, kCellSize, kCellSize),
                             ImageBox::Fit::Natural, false, this);
    cells_[0]->hide();
    for (int c = 1; c <= level::kCellCount; ++c) {
        const QRect geometry(common::CellLeft(c), common::CellTop(c), kCellSize, kCellSize);
        cells_[c] = new ImageBox(QStringLiteral("Image1(%1)").arg(c), geometry,
                                 ImageBox::Fit::Natural, false, this);
        connect(cells_[c], &ImageBox::pressed, this, &EditorWindow::StrokeFrom);
        connect(cells_[c], &ImageBox::dragged, this, &EditorWindow::StrokeTo);
        connect(cells_[c], &ImageBox::released, this, &EditorWindow::StrokeEnd);
    }
}

void EditorWindow::BuildWordBox() {
    QLabel* label1 =
        AddLabel(QStringLiteral("Label1"), QStringLiteral("请确认单词最终的正确拼写："),
                 QRect(6, 438, 169, 16), kYellow, this);
    label1->setFont(Face(13, true));

    wordBox_ = new QLineEdit(this);
    wordBox_->setObjectName(QStringLiteral("Text1"));
    wordBox_->setGeometry(186, 437, 140, 22);
    wordBox_->setFont(Face(12));
    wordBox_->setMaxLength(std::numeric_limits<int>::max());
    connect(wordBox_, &QLineEdit::textChanged, &editor_, &LevelEditor::setWord);

    QLabel* label2 = AddLabel(
        QStringLiteral("Label2"),
        QStringLiteral("说明：点击图案，然后在要编辑的地方点击或拖动，则该图案将出现在此处。"
                       "橡皮擦出空地，Ctrl+Z 撤销。"),
        QRect(336, 434, 305, 32), kPeach, this);
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void EditorWindow::BuildCommands() {
    if (checks_) {
        checkButton_ =
            AddButton(QStringLiteral("btnCHECK"), QStringLiteral("检查关卡"), {452, 27, 86, 18});
        checkButton_->setToolTip(QStringLiteral("看看画面上的这一关能不能过，不用先保存"));
        connect(checkButton_, &QPushButton::clicked, this, &EditorWindow::CheckClicked);
    }
    QPushButton* play =
        AddButton(QStringLiteral("btnPLAY"), QStringLiteral("试玩"), {546, 27, 86, 18});
    play->setToolTip(QStringLiteral("用游戏玩一玩画面上的这一关"));
    connect(play, &QPushButton::clicked, this, &EditorWindow::TryOut);

    // Until the 文件 menu comes, Ctrl+L and a small button beside 保存关卡 open the word list.
    auto* wordList = new QAction(QStringLiteral("单词表生成关卡…"), this);
    wordList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(wordList);
    connect(wordList, &QAction::triggered, this, &EditorWindow::MakePackFromWords);
    QPushButton* words =
        AddButton(QStringLiteral("btnWORDS"), QStringLiteral("词表"), {209, 27, 28, 18});
    words->setToolTip(QStringLiteral("单词表生成关卡… (Ctrl+L)"));
    // Off the tab order of the window's own controls: the keyboard has Ctrl+L.
    words->setFocusPolicy(Qt::NoFocus);
    connect(words, &QPushButton::clicked, wordList, &QAction::trigger);

    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, &editor_, &LevelEditor::Undo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        auto* redo = new QShortcut(keys, this);
        connect(redo, &QShortcut::activated, &editor_, &LevelEditor::Redo);
    }

    auto* btnSAVE = findChild<QPushButton*>(QStringLiteral("btnSAVE"));
    auto* btnOPEN = findChild<QPushButton*>(QStringLiteral("btnOPEN"));
    setTabOrder(wordBox_, btnSAVE);
    setTabOrder(btnSAVE, btnOPEN);
    setTabOrder(btnOPEN, checkButton_ ? checkButton_ : play);
    if (checkButton_) setTabOrder(checkButton_, play);
    wordBox_->setFocus();
}

void EditorWindow::Pick(Cell cell) {
    editor_.PickTemplate(cell);
    ShowLevel();
}

void EditorWindow::StrokeFrom(QPoint at) {
    editor_.BeginStroke();
    strokeAt_ = at;
    editor_.PaintCell(CellAt(at));
}

void EditorWindow::StrokeTo(QPoint at) {
    if (!editor_.inStroke()) return;
    // Pointer moves arrive far apart when the hand is quick: paint along the line between them.
    const QPoint step = at - strokeAt_;
    const int steps = std::max(std::abs(step.x()), std::abs(step.y())) / kDragStep + 1;
    for (int i = 1; i <= steps; ++i) editor_.PaintCell(CellAt(strokeAt_ + step * i / steps));
    strokeAt_ = at;
}

void EditorWindow::StrokeEnd(QPoint at) {
    StrokeTo(at);
    editor_.EndStroke();
}

void EditorWindow::ShowLevel() {
    for (int c = 1; c <= level::kCellCount; ++c) cells_[c]->setImage(art_[editor_.cell(c)]);
    if (wordBox_->text() != editor_.word()) wordBox_->setText(editor_.word());
    const std::optional<Cell>& choice = editor_.choice();
    currentBox_->setImage(choice ? art_.templateOf(*choice) : QImage());
}

void EditorWindow::LevelChanged() {
    // An answer about a board that is no longer on screen would mislead.
    if (checks_ && checks_->running()) StopCheck();
    ShowLevel();
}

void EditorWindow::CheckClicked() {
    if (checks_->running()) {
        StopCheck();
        return;
    }
    editor_.EndStroke();
    showAnswer_ = true;
    StartCheck(editor_.CurrentLevel());
}

void EditorWindow::StartCheck(const level::Level& level) {
    checkButton_->setText(QStringLiteral("停止检查"));
    LevelChecker& checker = *checker_;
    checks_->Start(
        [&checker, level](const std::atomic<bool>& cancel) { return checker.Check(level, cancel); },
        [this, level](const CheckAnswer& answer) { CheckFinished(level, answer); });
}

void EditorWindow::CheckFinished(const level::Level& level, const CheckAnswer& answer) {
    checkButton_->setText(QStringLiteral("检查关卡"));
    lastCheck_.emplace(level, answer);
    if (std::exchange(showAnswer_, false)) dialogs_.ShowCheckAnswer(AnswerText(answer));
}

void EditorWindow::StopCheck() {
    checks_->Cancel();
    checkButton_->setText(QStringLiteral("检查关卡"));
    showAnswer_ = false;
}

bool EditorWindow::Save() {
    return editor_.SaveLevelFile([this](const level::Level& level) { return ApproveSave(level); });
}

bool EditorWindow::ApproveSave(const level::Level& level) {
    if (!checks_) return true;
    const QString why = WhyNotShownWinnable(AnswerBeforeSaving(level));
    return why.isEmpty() || dialogs_.AskSaveAnyway(why);
}

std::optional<CheckAnswer> EditorWindow::AnswerBeforeSaving(const level::Level& level) {
    const auto known = [&]() -> std::optional<CheckAnswer> {
        if (lastCheck_ && lastCheck_->first == level) return lastCheck_->second;
        return std::nullopt;
    };
    if (std::optional<CheckAnswer> answer = known()) return answer;
    // A check under way is for this very level, since any change stops it; its answer now goes
    // to the save rather than to a message of its own.
    showAnswer_ = false;
    if (!checks_->running()) StartCheck(level);
    {
        // Most checks end at once: wait without letting the teacher change anything meanwhile.
        QEventLoop quiet;
        connect(checks_.get(), &common::JobRunner::delivered, &quiet, &QEventLoop::quit);
        QTimer::singleShot(kQuietCheckMs, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (checks_->running()) {
        QProgressDialog progress(QStringLiteral("正在检查这一关能不能过……"),
                                 QStringLiteral("停止检查"), 0, 0, this);
        progress.setWindowTitle(windowTitle());
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        connect(checks_.get(), &common::JobRunner::delivered, &progress, &QProgressDialog::accept);
        connect(&progress, &QProgressDialog::canceled, this, &EditorWindow::StopCheck);
        progress.exec();
    }
    return known();
}

void EditorWindow::TryOut() {
    const std::optional<QString> path = editor_.PlayableFile();
    if (!path) return;
    const QString game = GameProgram();
    if (!launcher_.Launch(game, *path)) {
        dialogs_.ShowProblem(QStringLiteral("没能启动游戏：\n%1\n\n"
                                            "游戏程序应该和关卡编辑程序放在同一个文件夹里。")
                                 .arg(QDir::toNativeSeparators(game)));
    }
}

void EditorWindow::MakePackFromWords() {
    WordListDialog dialog(common::UserLevelFolder(), this);
    dialog.exec();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    editor_.EndStroke();
    if (checks_) StopCheck();
    if (editor_.isModified()) {
        switch (dialogs_.AskSaveChanges()) {
            case EditorDialogs::UnsavedChoice::Save:
                if (Save()) break;
                [[fallthrough]];
            case EditorDialogs::UnsavedChoice::Cancel: event->ignore(); return;
            case EditorDialogs::UnsavedChoice::Discard: break;
        }
    }
    editor_.CloseLevelFile();
    event->accept();
}

}  // namespace editor
