// Builds the editor window from its layout table and routes the teacher's actions to the model
// and the commands.
#include "editor/editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "common/board_look.h"
#include "common/file_names.h"
#include "common/user_levels.h"
#include "editor/editor_layout.h"
#include "editor/editor_menus.h"
#include "editor/help_window.h"
#include "editor/image_box.h"
#include "editor/pack_transfer.h"
#include "editor/qt_editor_dialogs.h"
#include "editor/sdl_sound_device.h"
#include "editor/window_title.h"
#include "editor/word_list_dialog.h"
#include "level/word.h"

namespace editor {

namespace {

// The text colours of the labels: yellow for the captions, peach for the hint and the recording
// status.
const QColor kYellow(255, 255, 0);
const QColor kPeach(255, 192, 128);

// Latin text in the Arial-compatible face; the Chinese in the Simplified Chinese cut, which
// fontconfig would otherwise pass over for the Japanese one under a neutral locale.
QFont Face(int pixelSize, bool bold = false) {
    // Each call builds a new font at the given pixel size, so a zoomed layout asks for a new face
    // rather than scaling an existing one.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Only the text colour is changed, in a copy of the label's own palette, so the background comes
// from the client area.
QLabel* MakeLabel(const QString& name, const QString& text, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

// Each seam left null is replaced by an object the window owns. The references bind to those owned
// objects, so the owned members must be initialised before the references. A null checker means
// there is no check controller, and then every save is approved. The work keeper asks files_
// whether it may leave, so files_ must exist before keeper_.
EditorWindow::EditorWindow(WindowSeams seams)
    : ownDialogs_(seams.dialogs ? nullptr : std::make_unique<QtEditorDialogs>(this)),
      ownLauncher_(seams.launcher ? nullptr : std::make_unique<DetachedGameLauncher>()),
      ownChecker_(seams.checker ? nullptr : MakeSolverChecker()),
      ownSound_(seams.sound ? nullptr : std::make_unique<SdlSoundDevice>()),
      dialogs_(seams.dialogs ? *seams.dialogs : *ownDialogs_),
      launcher_(seams.launcher ? *seams.launcher : *ownLauncher_),
      checker_(seams.checker ? seams.checker : ownChecker_.get()),
      sound_(seams.sound ? *seams.sound : *ownSound_),
      check_(checker_ ? std::make_unique<LevelCheckController>(editor_, dialogs_, *checker_, this)
                      : nullptr),
      files_(editor_, dialogs_,
             [this](const level::Level& level) { return !check_ || check_->ApproveSave(level); }),
      keeper_(
          editor_, dialogs_,
          [this](EditorDialogs::Leaving leaving) { return files_.MayLeave(leaving); },
          seams.recoveryDelay),
      tryOut_(editor_, dialogs_, launcher_),
      recorder_(sound_),
      client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(art_.icon());

    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setMinimumSize(layout::kClient);
    // The layout follows the client area's size, drawn larger as the window grows.
    client_->installEventFilter(this);
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    // Filling the background in brown makes the gaps between the controls look as they do in the
    // game.
    palette.setColor(QPalette::Window, common::To<QColor>(common::kBrown));
    client_->setPalette(palette);
    client_->setFont(Face(layout::kTextPixels));
    // A click on the board or the palette takes the keyboard from the word box, so that Ctrl+Z
    // then undoes painting rather than typing.
    client_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client_);

    // Every Build step places its widgets through Place, so each one is resized again on every
    // later Relayout. BuildCommands looks up the buttons BuildPalette made, so this order matters.
    BuildPalette();
    BuildBoard();
    BuildWordBox();
    BuildCommands();
    BuildRecording();
    packTransfer_ = new PackTransfer(*this, editor_, files_);
    // The menus are built after the widgets and lambdas they refer to. The window reads menus_
    // only in StrokeFrom, which runs on a later click.
    menus_ = new EditorMenus(*this, editor_, files_, check_.get(),
                             {.makePackFromWords = [this] { MakePackFromWords(); },
                              .exportPack = [this] { packTransfer_->Export(); },
                              .importPack = [this] { packTransfer_->Import(); },
                              .tryOut = [this] { tryOut_.Start(); },
                              .showHelp = [this] { ShowHelp(); }});
    connect(&editor_, &LevelEditor::changed, this, &EditorWindow::LevelChanged);
    connect(&editor_, &LevelEditor::fileStateChanged, this, &EditorWindow::ShowTitle);
    // When the file commands give up the work, the keeper is told, so it no longer offers that
    // work back.
    connect(&files_, &FileCommands::workGivenUp, &keeper_, &WorkKeeper::GiveUp);
    connect(&keeper_, &WorkKeeper::endRequested, this, &QWidget::close);
    connect(&keeper_, &WorkKeeper::workNotKept, this, &EditorWindow::ShowWarning);
    connect(&keeper_, &WorkKeeper::leftWorkSetAside, this, &EditorWindow::ShowWarning);
    if (check_) {
        connect(check_.get(), &LevelCheckController::showFrame, this, &EditorWindow::ShowFrame);
        connect(check_.get(), &LevelCheckController::demoEnded, this, &EditorWindow::ShowLevel);
    }
    // The level is drawn and the title set once here, because the editor's signals only report
    // later changes.
    ShowLevel();
    ShowTitle();

    // The menu bar sits above the client area, which starts at its default size and never gets
    // smaller.
    resize(layout::kClient.width(), menuBar()->sizeHint().height() + layout::kClient.height());
    // The window is centred on the available part of its screen, if it has one.
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

EditorWindow::~EditorWindow() {
    // A stroke still under way becomes a step while everything it redraws is here; then the
    // work keeper, going, keeps what is left for the next start.
    editor_.EndStroke();
    disconnect(&editor_, nullptr, this, nullptr);
}

// Every placed widget is remembered with its design rect, so Relayout can map it again at each
// zoom. A fontPixels of 0 keeps the font inherited from the client area, which Relayout scales by
// itself.
template <typename Widget>
Widget* EditorWindow::Place(Widget* widget, const QRect& design, int fontPixels, bool bold) {
    widget->setGeometry(zoom_.Map(design));
    placed_.push_back({widget, design, fontPixels, bold});
    if (fontPixels > 0) widget->setFont(Face(zoom_.MapLength(fontPixels), bold));
    return widget;
}

// Templates stretch their image to the box and keep the inherited font.
ImageBox* EditorWindow::AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                                    bool bordered) {
    auto* box =
        Place(new ImageBox(name, geometry, ImageBox::Fit::Stretch, bordered, client_), geometry);
    box->setImage(image);
    return box;
}

QPushButton* EditorWindow::AddButton(const QString& name, const QString& text,
                                     const QRect& geometry) {
    auto* button = new QPushButton(text, client_);
    button->setObjectName(name);
    return Place(button, geometry);
}

// The zoom is worked out again from the client area's new size, and then each remembered widget
// gets its mapped rect and scaled font. For example, a client area twice kClient in both
// directions makes every rect and font size double.
void EditorWindow::Relayout() {
    zoom_ = layout::Zoom::ToFit(client_->size());
    client_->setFont(Face(zoom_.MapLength(layout::kTextPixels)));
    for (const Placed& placed : placed_) {
        placed.widget->setGeometry(zoom_.Map(placed.design));
        if (placed.fontPixels > 0) {
            placed.widget->setFont(Face(zoom_.MapLength(placed.fontPixels), placed.bold));
        }
    }
}

// The pointer position is first mapped back to design pixels, then measured from the board's top,
// so common::CellAt works at the default size whatever the zoom.
int EditorWindow::CellAt(QPoint at) const {
    const QPoint design = zoom_.Design(at);
    return common::CellAt(design.x(), design.y() - common::kBoardTop);
}

void EditorWindow::BuildPalette() {
    connect(AddButton(QStringLiteral("btnOPEN"), QStringLiteral("打开关卡"), layout::kOpenButton),
            &QPushButton::clicked, &files_, &FileCommands::OpenChosen);
    connect(AddButton(QStringLiteral("btnSAVE"), QStringLiteral("保存关卡"), layout::kSaveButton),
            &QPushButton::clicked, &files_, &FileCommands::SaveLevelFile);

    // The static_assert keeps this table and the layout's list of left edges the same length, so
    // each template gets exactly one box.
    const struct {
        const char* name;
        Cell cell;
        const char* tip;
    } kTemplates[] = {
        {"imgMan", level::Tile::Man, "小人"},          {"imgBoulder", level::Tile::Boulder, "石头"},
        {"imgGrass", level::Tile::Grass, "草地"},      {"imgDiamond", level::Tile::Diamond, "钻石"},
        {"imgEraser", kEmpty, "橡皮：把格子擦成空地"},
    };
    static_assert(std::size(kTemplates) == std::size(layout::kTemplateLefts));
    for (std::size_t i = 0; i < std::size(kTemplates); ++i) {
        const auto& entry = kTemplates[i];
        ImageBox* box = AddTemplate(QString::fromLatin1(entry.name),
                                    layout::TemplateBox(layout::kTemplateLefts[i]),
                                    art_.templateOf(entry.cell), true);
        box->setToolTip(QString::fromUtf8(entry.tip));
        connect(box, &ImageBox::clicked, this, [this, cell = entry.cell] { Pick(cell); });
    }
    // The letter-place box is made but hidden at once, so it takes no clicks.
    AddTemplate(QStringLiteral("imgLetterPlace"), layout::kLetterPlaceBox, art_[level::Tile::Place],
                true)
        ->hide();

    // Slot 0 of the letters is a hidden box with the fish image, so the visible letters run from 1
    // to kLetterCount and line up with LetterBox and LetterTile.
    AddTemplate(QStringLiteral("imgABC(0)"), layout::kHiddenLetterBox, art_.fish(), false)->hide();
    for (int k = 1; k <= level::kLetterCount; ++k) {
        const level::Tile letter = level::LetterTile(k);
        ImageBox* box = AddTemplate(QStringLiteral("imgABC(%1)").arg(k), layout::LetterBox(k),
                                    art_[letter], false);
        box->setToolTip(QStringLiteral("字母 %1").arg(QChar(level::UpperLetterOf(k))));
        connect(box, &ImageBox::clicked, this, [this, letter] { Pick(letter); });
    }

    Place(MakeLabel(QStringLiteral("lblCurrent"), QStringLiteral("当前："), kYellow, client_),
          layout::kCurrentLabel)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The current box starts with no image; ShowLevel fills it once a template is chosen.
    currentBox_ = AddTemplate(QStringLiteral("imgCurrent"), layout::kCurrentBox, QImage(), true);
    currentBox_->setToolTip(QStringLiteral("正在用来画的图案"));
}

void EditorWindow::BuildBoard() {
    // Cell 0 is placed but hidden and gets no stroke connections, so the board's cells are
    // numbered from 1 as in the level.
    cells_[0] = Place(new ImageBox(QStringLiteral("Image1(0)"), layout::kHiddenCellBox,
                                   ImageBox::Fit::Natural, false, client_),
                      layout::kHiddenCellBox);
    cells_[0]->hide();
    // Every visible cell sends press, drag and release to the window's stroke handlers, which
    // paint by pointer position rather than by the cell that sent the event.
    for (int c = 1; c <= level::kCellCount; ++c) {
        cells_[c] = Place(new ImageBox(QStringLiteral("Image1(%1)").arg(c), layout::CellBox(c),
                                       ImageBox::Fit::Natural, false, client_),
                          layout::CellBox(c));
        connect(cells_[c], &ImageBox::pressed, this, &EditorWindow::StrokeFrom);
        connect(cells_[c], &ImageBox::dragged, this, &EditorWindow::StrokeTo);
        connect(cells_[c], &ImageBox::released, this, &EditorWindow::StrokeEnd);
    }
}

void EditorWindow::BuildWordBox() {
    Place(MakeLabel(QStringLiteral("Label1"), QStringLiteral("请确认单词最终的正确拼写："), kYellow,
                    client_),
          layout::kWordLabel, layout::kWordLabelPixels, true);

    wordBox_ = new QLineEdit(client_);
    wordBox_->setObjectName(QStringLiteral("Text1"));
    Place(wordBox_, layout::kWordBox, layout::kWordBoxPixels);
    // This lifts QLineEdit's default length limit, so a long word is never cut short.
    wordBox_->setMaxLength(std::numeric_limits<int>::max());
    // Every keystroke goes to the editor's setWord, so the word becomes part of the level and of
    // its undo history.
    connect(wordBox_, &QLineEdit::textChanged, &editor_, &LevelEditor::setWord);
    // Undo and redo in the word box are the editor's, so typing is undone as painting is.
    wordBox_->installEventFilter(this);

    Place(MakeLabel(QStringLiteral("lblMeaning"), QStringLiteral("中文意思："), kYellow, client_),
          layout::kMeaningLabel, layout::kWordLabelPixels, true);
    meaningBox_ = new QLineEdit(client_);
    meaningBox_->setObjectName(QStringLiteral("txtMeaning"));
    Place(meaningBox_, layout::kMeaningBox, layout::kWordBoxPixels);
    meaningBox_->setToolTip(
        QStringLiteral("游戏里和单词一起显示的中文意思，保存关卡时写进同一个文件夹的单词表"
                       "（%1）。不填的话，游戏用软件自带的意思。")
            .arg(QString::fromLatin1(packmaker::kListFileName)));
    connect(meaningBox_, &QLineEdit::textChanged, &editor_, &LevelEditor::setMeaning);
    meaningBox_->installEventFilter(this);

    QLabel* label2 = Place(
        MakeLabel(
            QStringLiteral("Label2"),
            QStringLiteral("说明：点击图案，然后在要编辑的地方点击或拖动，则该图案将出现在此处。"
                           "橡皮擦出空地，Ctrl+Z 撤销。"),
            kPeach, client_),
        layout::kHint);
    // The hint wraps inside its box, and ShowWarning later writes its warnings here.
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The Check button exists only when there is a check controller. The tab order is chained through
// whichever buttons exist, and it ends at Play either way.
void EditorWindow::BuildCommands() {
    if (check_) {
        checkButton_ =
            AddButton(QStringLiteral("btnCHECK"), QStringLiteral("检查关卡"), layout::kCheckButton);
        checkButton_->setToolTip(QStringLiteral("看看画面上的这一关能不能过，不用先保存"));
        connect(checkButton_, &QPushButton::clicked, check_.get(),
                &LevelCheckController::CheckClicked);
        connect(
            check_.get(), &LevelCheckController::checkingChanged, checkButton_,
            [button = checkButton_](bool running) {
                button->setText(running ? QStringLiteral("停止检查") : QStringLiteral("检查关卡"));
            });
        // Notes from the check controller appear beside the Check button.
        check_->setNoteAnchor(checkButton_);
    }
    QPushButton* play =
        AddButton(QStringLiteral("btnPLAY"), QStringLiteral("试玩"), layout::kPlayButton);
    play->setToolTip(QStringLiteral("用游戏玩一玩画面上的这一关"));
    connect(play, &QPushButton::clicked, this, [this] { tryOut_.Start(); });

    // The Open and Save buttons are found by the object names BuildPalette gave them, so
    // BuildPalette must run first.
    auto* btnSAVE = findChild<QPushButton*>(QStringLiteral("btnSAVE"));
    auto* btnOPEN = findChild<QPushButton*>(QStringLiteral("btnOPEN"));
    setTabOrder(wordBox_, meaningBox_);
    setTabOrder(meaningBox_, btnSAVE);
    setTabOrder(btnSAVE, btnOPEN);
    setTabOrder(btnOPEN, checkButton_ ? checkButton_ : play);
    if (checkButton_) setTabOrder(checkButton_, play);
    // The word box starts with the keyboard, so the teacher can type the word straight away.
    wordBox_->setFocus();
}

// A single lambda redraws the status and all three buttons from the recorder's state, both at
// start and on each change, so they never fall out of step.
void EditorWindow::BuildRecording() {
    QLabel* status = Place(MakeLabel(QStringLiteral("lblRecording"), QString(), kPeach, client_),
                           layout::kRecordingStatus);
    QPushButton* record =
        AddButton(QStringLiteral("btnRECORD"), QStringLiteral("录音"), layout::kRecordButton);
    QPushButton* hear = AddButton(QStringLiteral("btnHEARRECORDING"), QStringLiteral("试听"),
                                  layout::kHearRecordingButton);
    QPushButton* remove = AddButton(QStringLiteral("btnDELETERECORDING"), QStringLiteral("删除"),
                                    layout::kDeleteRecordingButton);
    record->setToolTip(
        QStringLiteral("录下您读这一关单词的声音（最长 %1 秒），游戏里用它代替电脑的声音")
            .arg(VoiceRecorder::kLongestSeconds));
    connect(record, &QPushButton::clicked, &recorder_, &VoiceRecorder::RecordClicked);
    connect(hear, &QPushButton::clicked, &recorder_, &VoiceRecorder::Play);
    connect(remove, &QPushButton::clicked, &recorder_, &VoiceRecorder::Delete);
    connect(&recorder_, &VoiceRecorder::problem, this,
            [this](const QString& text) { dialogs_.ShowProblem(text); });
    connect(&files_, &FileCommands::levelReplaced, &recorder_, &VoiceRecorder::LevelReplaced);
    connect(&files_, &FileCommands::levelSaved, &recorder_, &VoiceRecorder::LevelSaved);
    // A level restored from a recovery copy, or a step undone, may name another file.
    connect(&editor_, &LevelEditor::fileStateChanged, &recorder_,
            [this] { recorder_.Follow(editor_.levelPath()); });
    const auto show = [this, status, record, hear, remove] {
        status->setText(recorder_.status());
        const bool has = recorder_.hasRecording();
        const bool canRecord = recorder_.captureProblem().isEmpty();
        const bool canHear = recorder_.playbackProblem().isEmpty();
        // There are three states: a device problem shows that it cannot record; while recording,
        // the button stops the recording; otherwise it starts one.
        record->setText(!canRecord              ? QStringLiteral("无法录音")
                        : recorder_.recording() ? QStringLiteral("停止")
                                                : QStringLiteral("录音"));
        record->setEnabled(canRecord);
        // The record button keeps its tooltip about the longest recording unless there is a
        // problem to show.
        if (!canRecord)
            record->setToolTip(QStringLiteral("无法录音：%1").arg(recorder_.captureProblem()));
        hear->setText(canHear ? QStringLiteral("试听") : QStringLiteral("无法试听"));
        hear->setToolTip(canHear ? QString() : recorder_.playbackProblem());
        // Hearing and deleting are disabled while a recording is being made, and also when there
        // is no recording to act on.
        hear->setEnabled(canHear && has && !recorder_.recording());
        remove->setEnabled(has && !recorder_.recording());
    };
    // The status label is the context object, so this connection is cut when the label is
    // destroyed.
    connect(&recorder_, &VoiceRecorder::changed, status, show);
    show();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Every resize of the client area lays the controls out again at the new zoom.
    if (watched == client_ && event->type() == QEvent::Resize) Relayout();
    // Queued, so that the first frame reaches the screen before the sound system is asked.
    if (watched == client_ && event->type() == QEvent::Paint && !recorder_.deviceKnown()) {
        // Each paint queues another request until the recorder knows its device.
        QMetaObject::invokeMethod(&recorder_, &VoiceRecorder::AskDevice, Qt::QueuedConnection);
    }
    if ((watched == wordBox_ || watched == meaningBox_) &&
        event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unclaimed, the keys reach the 编辑 menu's undo and redo.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void EditorWindow::Pick(Cell cell) {
    // Any demo running is stopped first, so that ShowLevel draws the level being edited and not a
    // demo frame.
    if (check_) check_->StopDemo();
    editor_.PickTemplate(cell);
    ShowLevel();
}

void EditorWindow::StrokeFrom(QPoint at) {
    // A click during a demo ends it and paints nothing: the board showed another level.
    if (check_ && check_->demoRunning()) {
        check_->StopDemo();
        return;
    }
    // With the fill tool on, a press fills once and starts no stroke, so StrokeTo ignores the drag
    // that follows because inStroke is false.
    if (menus_->fillTool()->isChecked()) {
        editor_.Fill(CellAt(at));
        return;
    }
    // The stroke is begun before the first cell is painted, so everything the drag paints becomes
    // a single undo step.
    editor_.BeginStroke();
    strokeAt_ = at;
    editor_.PaintCell(CellAt(at));
}

// The line is cut into steps of at most a quarter of a cell. For example, with cells of 24 pixels
// the step is 6; a move of (30, 10) gives 30 / 6 + 1 = 6 points, about 5 pixels apart, and the
// last of them is `at` itself.
void EditorWindow::StrokeTo(QPoint at) {
    if (!editor_.inStroke()) return;
    // Pointer moves arrive far apart when the hand is quick: paint along the line between them.
    // Steps a quarter of a cell long, so no cell the drag crosses is skipped.
    const int stepPixels = std::max(1, zoom_.cellPixels() / 4);
    const QPoint step = at - strokeAt_;
    const int steps = std::max(std::abs(step.x()), std::abs(step.y())) / stepPixels + 1;
    // Each point is measured from the last painted position, so consecutive drags continue the
    // same line.
    for (int i = 1; i <= steps; ++i) editor_.PaintCell(CellAt(strokeAt_ + step * i / steps));
    strokeAt_ = at;
}

// The release point is painted first, then the stroke is closed, so a quick last movement is not
// lost.
void EditorWindow::StrokeEnd(QPoint at) {
    StrokeTo(at);
    editor_.EndStroke();
}

void EditorWindow::ShowLevel() {
    // Every cell is redrawn from the model. This also replaces a demo frame when the demo ends.
    for (int c = 1; c <= level::kCellCount; ++c) cells_[c]->setImage(art_[editor_.cell(c)]);
    // The text is set only when it differs, so a box being typed in keeps its cursor and the
    // editor is not handed the same text again.
    if (wordBox_->text() != editor_.word()) wordBox_->setText(editor_.word());
    if (meaningBox_->text() != editor_.meaning()) meaningBox_->setText(editor_.meaning());
    // Greyed in the empty box: what the game shows when nothing is typed.
    const QString shipped = editor_.ShippedMeaning();
    meaningBox_->setPlaceholderText(shipped.isEmpty() ? QStringLiteral("可以不填") : shipped);
    const std::optional<Cell>& choice = editor_.choice();
    // With no template chosen, the current box is emptied.
    currentBox_->setImage(choice ? art_.templateOf(*choice) : QImage());
}

// A frame's codes start at index 0 while the board's cells start at 1, hence the c - 1.
void EditorWindow::ShowFrame(const solver::Frame& frame) {
    for (int c = 1; c <= level::kCellCount; ++c) {
        cells_[c]->setImage(art_[CellFromCode(frame.codes[c - 1])]);
    }
}

void EditorWindow::LevelChanged() {
    // The check controller hears of the change before the board is redrawn.
    if (check_) check_->LevelChanged();
    ShowLevel();
    ShowTitle();
}

void EditorWindow::ShowTitle() {
    setWindowTitle(WindowTitle(editor_.levelPath()));
    setWindowModified(editor_.isModified());
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The question about unsaved work is asked only when the keeper allows it; cancelling leaves
    // the window open and none of the steps below runs.
    if (keeper_.closingMayAsk() && !files_.MayLeave(EditorDialogs::Leaving::Close)) {
        event->ignore();
        return;
    }
    // The check is closed and help is hidden, then the keeper is told of the close, and only then
    // is the level file closed.
    if (check_) check_->Close();
    if (help_) help_->close();
    keeper_.Closed();
    editor_.CloseLevelFile();
    event->accept();
}

// Each warning replaces the one before it, and the label stays red for the rest of the window's
// life.
void EditorWindow::ShowWarning(const QString& warning) {
    // In place of the instructions, in red, until the editor closes.
    auto* note = findChild<QLabel*>(QStringLiteral("Label2"));
    note->setText(warning);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(palette);
}

void EditorWindow::Start(const QString& level) {
    // When the settings could not be read, the warning names where they were left.
    if (const std::filesystem::path& aside = menus_->recentFiles().movedAside(); !aside.empty()) {
        ShowWarning(QStringLiteral("注意：编辑器的设置读不出来，已经原样留在 %1；"
                                   "最近打开的文件列表重新开始。")
                        .arg(common::NameOf(aside)));
    }
    // Left work is offered before any level is opened; if it is taken up, the question below may
    // ask to save it before the named level replaces it.
    keeper_.OfferLeftWork();
    if (!level.isEmpty() && files_.MayLeave(EditorDialogs::Leaving::AnotherLevel)) {
        files_.OpenLevelFile(level);
    }
}

// One help window is made on first use and then reused: it is shown, raised and given focus on
// each call.
void EditorWindow::ShowHelp() {
    if (!help_) help_ = new HelpWindow(art_, common::UserLevelFolder(), this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void EditorWindow::MakePackFromWords() {
    // One dialog for the window's life: what the teacher typed is still there when it comes back.
    if (!wordList_) wordList_ = new WordListDialog(common::UserLevelFolder(), sound_, this);
    // The dialog runs modally, so the editor waits until it is closed.
    wordList_->exec();
}

}  // namespace editor
