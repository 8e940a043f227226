// Builds Form1 to its fixed pixel layout and routes its clicks to the LevelEditor.
#include "editor/form1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

#include "editor/image_box.h"
#include "editor/qt_editor_dialogs.h"
#include "plinkard/version.h"

namespace editor {

namespace {

// The client area in pixels; setFixedSize below pins the window to exactly this, so every geometry
// in this file is absolute.
constexpr int kClientWidth = 639;
constexpr int kClientHeight = 468;
// Cells are square and the board begins under the palette row: a cell that ColumnOf and RowOf put
// at column 2, row 3 sits at x 64, y 46 + 96 = 142.
constexpr int kCellSize = 32;
constexpr int kBoardTop = 46;

const QColor kBrown(128, 64, 0);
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
    // The palette is copied from the label and only WindowText is changed, the role QLabel draws
    // its text in, so its other colours stay as inherited.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

// ownDialogs_ is declared before editor_, so it is built first and can be dereferenced here; it is
// made only when no dialogs are passed in.
Form1::Form1(EditorDialogs* dialogs)
    : ownDialogs_(dialogs ? nullptr : std::make_unique<QtEditorDialogs>(this)),
      editor_(dialogs ? *dialogs : *ownDialogs_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("关卡编辑 - Lumastel V" PLINKARD_VERSION));
    // CustomizeWindowHint drops the default title-bar buttons, leaving just the title and the
    // close button, so the fixed-size window offers no minimise or maximise.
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

    // Order matters: BuildWordBox looks up the two buttons BuildPalette made, and ShowBoard fills
    // the cells BuildBoard created.
    BuildPalette();
    BuildBoard();
    BuildWordBox();
    ShowBoard();

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

Form1::~Form1() = default;

ImageBox* Form1::AddTemplate(const QString& name, const QRect& geometry, const QImage& image,
                             bool bordered) {
    auto* box = new ImageBox(name, geometry, ImageBox::Fit::Stretch, bordered, this);
    box->setImage(image);
    return box;
}

void Form1::BuildPalette() {
    auto* btnOPEN = new QPushButton(QStringLiteral("打开关卡"), this);
    btnOPEN->setObjectName(QStringLiteral("btnOPEN"));
    btnOPEN->setGeometry(8, 27, 92, 18);
    connect(btnOPEN, &QPushButton::clicked, this, &Form1::OpenClicked);
    auto* btnSAVE = new QPushButton(QStringLiteral("保存关卡"), this);
    btnSAVE->setObjectName(QStringLiteral("btnSAVE"));
    btnSAVE->setGeometry(113, 27, 92, 18);
    connect(btnSAVE, &QPushButton::clicked, this, &Form1::SaveClicked);

    const struct {
        const char* name;
        int left;
        Picture picture;
    } kTiles[] = {
        {"imgMan", 240, Picture::Man},
        {"imgBoulder", 267, Picture::Boulder},
        {"imgGrass", 295, Picture::Grass},
        {"imgDiamond", 322, Picture::Diamond},
    };
    // Each tile's picture is captured by value, so the lambda stays valid after the local table
    // goes out of scope.
    for (const auto& tile : kTiles) {
        ImageBox* box = AddTemplate(QString::fromLatin1(tile.name), QRect(tile.left, 26, 25, 20),
                                    art_[tile.picture], true);
        connect(box, &ImageBox::clicked, this,
                [this, picture = tile.picture] { editor_.PickTemplate(picture); });
    }
    // Kept hidden and given no click handler, so a letter place cannot be picked from the palette.
    AddTemplate(QStringLiteral("imgLetterPlace"), QRect(440, 24, 25, 22),
                art_[Picture::LetterPlace], true)
        ->hide();

    AddTemplate(QStringLiteral("imgABC(0)"), QRect(42, 432, 22, 22), art_.fish(), false)->hide();
    // Letter k sits at x = 10 + 24(k - 1): k = 1 at 10, k = 2 at 34, leaving 2 pixels between the
    // 22-pixel boxes.
    for (int k = 1; k <= level::kLetterCount; ++k) {
        ImageBox* box =
            AddTemplate(QStringLiteral("imgABC(%1)").arg(k), QRect(10 + 24 * (k - 1), 3, 22, 22),
                        art_[LetterPicture(k)], false);
        connect(box, &ImageBox::clicked, this,
                [this, k] { editor_.PickTemplate(LetterPicture(k)); });
    }
}

void Form1::BuildBoard() {
    // Slot 0 is a hidden box with no click handler; board cells are numbered from 1, so cells_
    // needs more than kCellCount entries.
    cells_[0] = new ImageBox(QStringLiteral("Image1(0)"), QRect(69, 435, kCellSize, kCellSize),
                             ImageBox::Fit::Natural, false, this);
    cells_[0]->hide();
    for (int c = 1; c <= level::kCellCount; ++c) {
        const QRect geometry(kCellSize * level::ColumnOf(c),
                             kBoardTop + kCellSize * level::RowOf(c), kCellSize, kCellSize);
        cells_[c] = new ImageBox(QStringLiteral("Image1(%1)").arg(c), geometry,
                                 ImageBox::Fit::Natural, false, this);
        // After painting, only the clicked cell is redrawn, from what the editor now holds for it
        // rather than from the picked template.
        connect(cells_[c], &ImageBox::clicked, this, [this, c] {
            editor_.PaintCell(c);
            cells_[c]->setImage(art_[editor_.picture(c)]);
        });
    }
}

void Form1::BuildWordBox() {
    QLabel* label1 =
        AddLabel(QStringLiteral("Label1"), QStringLiteral("请确认单词最终的正确拼写："),
                 QRect(6, 438, 169, 16), kYellow, this);
    label1->setFont(Face(13, true));

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(186, 437, 140, 22);
    text1_->setFont(Face(12));
    // Lifts QLineEdit's default limit of 32767 characters.
    text1_->setMaxLength(std::numeric_limits<int>::max());
    // textChanged fires on setText too, so a word shown by ShowLevel is also passed to setWord.
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.setWord(text); });

    QLabel* label2 =
        AddLabel(QStringLiteral("Label2"),
                 QStringLiteral("说明：点击图案，然后在要编辑的地方点击，则该图案将出现在此处。"),
                 QRect(336, 434, 305, 32), kPeach, this);
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Found by the object names BuildPalette gave them.
    auto* btnSAVE = findChild<QPushButton*>(QStringLiteral("btnSAVE"));
    auto* btnOPEN = findChild<QPushButton*>(QStringLiteral("btnOPEN"));
    // Tab runs from the word box to Save and then to Open; the board and palette boxes take no
    // focus.
    setTabOrder(text1_, btnSAVE);
    setTabOrder(btnSAVE, btnOPEN);
    text1_->setFocus();
}

void Form1::ShowBoard() {
    for (int c = 1; c <= level::kCellCount; ++c) cells_[c]->setImage(art_[editor_.picture(c)]);
}

void Form1::OpenClicked() {
    editor_.OpenLevelFile();
    ShowLevel();
}

void Form1::OpenLevel(const QString& path) {
    editor_.OpenLevelFile(path);
    ShowLevel();
}

void Form1::ShowLevel() {
    ShowBoard();
    // Compared first so that reopening a level with the same word does not set the text and fire
    // textChanged again.
    if (text1_->text() != editor_.word()) text1_->setText(editor_.word());
}

void Form1::SaveClicked() { editor_.SaveLevelFile(); }

void Form1::closeEvent(QCloseEvent* event) {
    // Closing never asks to save: unsaved changes are given up, and the open level file let go.
    editor_.CloseLevelFile();
    event->accept();
}

}  // namespace editor
