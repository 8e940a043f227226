// Builds the editor window to its fixed pixel layout and routes the user's actions to the
// LevelEditor.
#include "editor/editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "common/board_look.h"
#include "common/file_names.h"
#include "editor/help_window.h"
#include "editor/image_box.h"
#include "editor/qt_editor_dialogs.h"
#include "editor/window_title.h"

namespace editor {

namespace {

constexpr int kClientWidth = 639;
constexpr int kClientHeight = 468;
constexpr int kCellSize = common::kCellPixels;
// A fast drag is followed in steps this short, so no cell it crosses is skipped.
constexpr int kDragStep = kCellSize / 4;
// The recovery copy follows a change this long after it, so a quick hand is not slowed by
// writes.
constexpr int kRecoveryDelayMs = 3000;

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

// The board cell under a point of the client area, or 0 off the board.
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
      editor_(dialogs_),
      client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(art_.icon());

    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setFixedSize(kClientWidth, kClientHeight);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, kBrown);
    client_->setPalette(palette);
    // The client area's own face for controls that name none (8 points at 96 dpi): at this size
    // the two lines of Label2 fit its 32 pixels, as the layout expects.
    client_->setFont(Face(11));
    // A click on the board or the palette takes the keyboard from the word box, so that Ctrl+Z
    // then undoes painting rather than typing.
    client_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client_);

    BuildPalette();
    BuildBoard();
    BuildWordBox();
    BuildCommands();
    BuildMenus();
    connect(&editor_, &LevelEditor::changed, this, &EditorWindow::LevelChanged);
    connect(&editor_, &LevelEditor::fileStateChanged, this, &EditorWindow::ShowTitle);
    connect(&editor_, &LevelEditor::fileUsed, this, &EditorWindow::FileUsed);
    editor_.setLastFolder(recent_.lastFolder());
    ShowLevel();
    ShowTitle();

    recoveryDelay_.setSingleShot(true);
    recoveryDelay_.setInterval(kRecoveryDelayMs);
    connect(&recoveryDelay_, &QTimer::timeout, this, &EditorWindow::KeepWork);
    connect(&quitSignals_, &QuitSignals::received, this, &EditorWindow::EndKeepingWork);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        editor_.EndStroke();
        const bool mayAsk = editor_.isModified() && manager.allowsInteraction();
        if (!AgreeToLogout(mayAsk)) manager.cancel();
        if (mayAsk) manager.release();
    });

    // The menu bar sits above the client area, which keeps its size.
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

EditorWindow::~EditorWindow() {
    // Ended without closing, as when the application quits at the end of a session.
    editor_.EndStroke();
    if (!closed_ && !workGivenUp_) KeepWork();
}

ImageBox* EditorWindow::AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                                    bool bordered) {
    auto* box = new ImageBox(name, geometry, ImageBox::Fit::Stretch, bordered, client_);
    box->setImage(image);
    return box;
}

QPushButton* EditorWindow::AddButton(const QString& name, const QString& text,
                                     const QRect& geometry) {
    auto* button = new QPushButton(text, client_);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

void EditorWindow::BuildPalette() {
    connect(AddButton(QStringLiteral("btnOPEN"), QStringLiteral("打开关卡"), {8, 27, 92, 18}),
            &QPushButton::clicked, this, &EditorWindow::OpenLevel);
    connect(AddButton(QStringLiteral("btnSAVE"), QStringLiteral("保存关卡"), {113, 27, 92, 18}),
            &QPushButton::clicked, this, &EditorWindow::SaveAs);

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
             kYellow, client_)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currentBox_ = AddTemplate(QStringLiteral("imgCurrent"), QRect(414, 26, 25, 20), QImage(), true);
    currentBox_->setToolTip(QStringLiteral("正在用来画的图案"));
}

void EditorWindow::BuildBoard() {
    cells_[0] = new ImageBox(QStringLiteral("Image1(0)"), QRect(69, 435, kCellSize, kCellSize),
                             ImageBox::Fit::Natural, false, client_);
    cells_[0]->hide();
    for (int c = 1; c <= level::kCellCount; ++c) {
        const QRect geometry(common::CellLeft(c), common::CellTop(c), kCellSize, kCellSize);
        cells_[c] = new ImageBox(QStringLiteral("Image1(%1)").arg(c), geometry,
                                 ImageBox::Fit::Natural, false, client_);
        connect(cells_[c], &ImageBox::pressed, this, &EditorWindow::StrokeFrom);
        connect(cells_[c], &ImageBox::dragged, this, &EditorWindow::StrokeTo);
        connect(cells_[c], &ImageBox::released, this, &EditorWindow::StrokeEnd);
    }
}

void EditorWindow::BuildWordBox() {
    QLabel* label1 =
        AddLabel(QStringLiteral("Label1"), QStringLiteral("请确认单词最终的正确拼写："),
                 QRect(6, 438, 169, 16), kYellow, client_);
    label1->setFont(Face(13, true));

    wordBox_ = new QLineEdit(client_);
    wordBox_->setObjectName(QStringLiteral("Text1"));
    wordBox_->setGeometry(186, 437, 140, 22);
    wordBox_->setFont(Face(12));
    wordBox_->setMaxLength(std::numeric_limits<int>::max());
    connect(wordBox_, &QLineEdit::textChanged, &editor_, &LevelEditor::setWord);

    QLabel* label2 = AddLabel(
        QStringLiteral("Label2"),
        QStringLiteral("说明：点击图案，然后在要编辑的地方点击或拖动，则该图案将出现在此处。"
                       "橡皮擦出空地，Ctrl+Z 撤销。"),
        QRect(336, 434, 305, 32), kPeach, client_);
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

    auto* btnSAVE = findChild<QPushButton*>(QStringLiteral("btnSAVE"));
    auto* btnOPEN = findChild<QPushButton*>(QStringLiteral("btnOPEN"));
    setTabOrder(wordBox_, btnSAVE);
    setTabOrder(btnSAVE, btnOPEN);
    setTabOrder(btnOPEN, checkButton_ ? checkButton_ : play);
    if (checkButton_) setTabOrder(checkButton_, play);
    wordBox_->setFocus();
}

void EditorWindow::Pick(Cell cell) {
    StopDemo();
    editor_.PickTemplate(cell);
    ShowLevel();
}

void EditorWindow::StrokeFrom(QPoint at) {
    // A click during a demo ends it and paints nothing: the board showed another level.
    if (!demoFrames_.empty()) {
        StopDemo();
        return;
    }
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
    if (checks_ && checks_->running()) StopCheck(CheckStop::ByChange);
    StopDemo();
    ShowLevel();
    ShowTitle();
    if (!recoveryDelay_.isActive()) recoveryDelay_.start();
    // An answer given to leaving was about the level as it was.
    endAgreed_ = false;
    workGivenUp_ = false;
}

void EditorWindow::ShowTitle() {
    setWindowTitle(WindowTitle(editor_.levelPath()));
    setWindowModified(editor_.isModified());
    // Saved, or undone back to the file: nothing is left to recover.
    if (!editor_.isModified()) {
        recoveryDelay_.stop();
        recovery_.Remove();
    }
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!endAgreed_ && !MayLeave(EditorDialogs::Leaving::Close)) {
        event->ignore();
        return;
    }
    if (checks_) StopCheck(CheckStop::Quietly);
    StopDemo();
    if (help_) help_->close();
    if (!workGivenUp_) KeepWork();
    editor_.CloseLevelFile();
    closed_ = true;
    event->accept();
}

void EditorWindow::KeepWork() {
    recoveryDelay_.stop();
    if (!editor_.isModified()) {
        recovery_.Remove();
        return;
    }
    Work work{{}, editor_.word(), editor_.levelPath()};
    for (int c = 1; c <= level::kCellCount; ++c) work.board[c] = editor_.cell(c);
    recovery_.Write(work);
    WarnIfWorkIsNotKept();
}

void EditorWindow::WarnIfWorkIsNotKept() {
    const QString warning = RecoveryProblemText(recovery_);
    if (warning.isEmpty() || workNotKeptTold_) return;
    // Once: the note stays on screen until the editor closes.
    workNotKeptTold_ = true;
    auto* note = findChild<QLabel*>(QStringLiteral("Label2"));
    note->setText(warning);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(palette);
}

void EditorWindow::EndKeepingWork() {
    editor_.EndStroke();
    KeepWork();
    endAgreed_ = true;
    // Whatever is still open (a question, a dialog) gives way first.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    close();
}

bool EditorWindow::AgreeToLogout(bool mayAsk) {
    editor_.EndStroke();
    if (mayAsk) {
        endAgreed_ = MayLeave(EditorDialogs::Leaving::Close);
    } else {
        KeepWork();
        endAgreed_ = true;
    }
    return endAgreed_;
}

void EditorWindow::Start(const QString& level) {
    WarnIfWorkIsNotKept();
    OfferLeftWork();
    if (!level.isEmpty() && MayLeave(EditorDialogs::Leaving::AnotherLevel)) {
        editor_.OpenLevelFile(level);
    }
}

void EditorWindow::OfferLeftWork() {
    const std::unique_ptr<LeftWork> left = recovery_.NewestLeftWork();
    if (!left) return;
    const Work& work = left->work();
    const QString name = work.file ? common::NameOf(work.file->filename())
                                   : QStringLiteral("一个还没有名字的新关卡");
    const QString what =
        QStringLiteral("%1（%2 时存下的）")
            .arg(name, QLocale(QLocale::Chinese, QLocale::China)
                           .toString(left->written().toLocalTime(), QLocale::ShortFormat));
    if (dialogs_.AskRecover(what)) {
        editor_.RestoreWork(work.board, work.word, work.file);
        ShowLevel();
        KeepWork();
    }
    left->Discard();
}

}  // namespace editor
