// The picker lays the faces out in rows of at most four, larger the fewer there are, so two
// siblings see two big animals and a class of twelve still fits over the board.
#include "game/shell/picker_card.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "game/shell/card_look.h"
#include "game/shell/face_pictures.h"

namespace shell {

namespace {

// Design pixels. kNameHeight is the space under the face for the name, and kRing is both the
// ring's thickness and the margin around the face.
constexpr int kNameHeight = 30;
constexpr int kRing = 6;

// Design side of each face: up to 4 children get 112, 5 to 8 get 84, and more get 60.
int FaceSideFor(std::size_t children) {
    if (children <= 4) return 112;
    if (children <= 8) return 84;
    return 60;
}

// Up to four children share one row. Five to eight children use four columns, and more use six, so
// twelve make two rows of six. Zero gives 0, which Open raises to 1.
int ColumnsFor(std::size_t children) {
    if (children <= 4) return static_cast<int>(children);
    if (children <= 8) return 4;
    return 6;
}

}  // namespace

FaceTile::FaceTile(const family::Child& child, int designFace, QWidget* parent)
    : QWidget(parent), child_(child), designFace_(designFace) {
    setObjectName(QStringLiteral("face_%1").arg(child.id));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QString::fromStdString(child.name));
}

void FaceTile::SetChosen(bool chosen) {
    chosen_ = chosen;
    update();
}

// The minimum size follows the scaled hint so the grid cannot squeeze a tile below its face and
// name. updateGeometry makes the layout take the new size.
void FaceTile::SetScale(const Scale& scale) {
    scale_ = scale;
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

// With designFace 112 the side is 124, and the hint is 140 by 154 design pixels before scaling.
QSize FaceTile::sizeHint() const {
    const int side = designFace_ + 2 * kRing;
    return scale_.Map(QSize(side + 16, side + kNameHeight));
}

// The face is centred across the tile and starts one ring below the top. The name is drawn in the
// space under it.
void FaceTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int ring = scale_.Map(kRing);
    const int face = scale_.Map(designFace_);
    const QRect faceRect((width() - face) / 2, ring, face, face);
    if (chosen_) {
        // A thick gold ring round the face the arrows are on.
        painter.setPen(QPen(QColor(255, 170, 0), ring));
        painter.setBrush(QColor(255, 240, 180));
        // The ellipse is grown by half a ring on each side. A pen of width ring is centred on that
        // outline, so its inner edge meets the face's edge.
        painter.drawEllipse(faceRect.adjusted(-ring / 2, -ring / 2, ring / 2, ring / 2));
    }
    // The face is fetched at device pixels and then given the screen's ratio. With face 84 at
    // ratio 2, a 168-pixel picture draws at 84 logical pixels and stays sharp.
    const int device = qRound(face * devicePixelRatioF());
    QPixmap picture = FacePicture(child_.picture, device);
    picture.setDevicePixelRatio(devicePixelRatioF());
    painter.drawPixmap(faceRect.topLeft(), picture);
    QFont font = card::BoldFont(this, 20);
    font.setPixelSize(scale_.Map(20));
    painter.setFont(font);
    painter.setPen(chosen_ ? QColor(160, 70, 0) : card::Brown());
    painter.drawText(
        QRect(0, faceRect.bottom() + ring, width(), height() - faceRect.bottom() - ring),
        Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(child_.name));
}

// The click counts only if the release is still inside the tile, so dragging off it cancels the
// pick.
void FaceTile::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

PickerCard::PickerCard(QWidget* board) : Card(QStringLiteral("pickerCard"), board) {}

// The faces sit in their own widget, centred under the title, and their grid is filled by Open.
void PickerCard::Build() {
    QLabel* title = AddLabel(QStringLiteral("pickerTitle"), QStringLiteral("谁来玩？"), 34);
    faces_ = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 18, 30, 24);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(faces_, 0, Qt::AlignHCenter);
    auto* grid = new QGridLayout(faces_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
}

// Deleting the old tiles also takes them out of the grid and drops their connections. New tile k
// goes to row k / columns_, column k % columns_, and the first tile is chosen.
void PickerCard::Open(const std::vector<family::Child>& order) {
    EnsureBuilt();
    for (FaceTile* tile : tiles_) delete tile;
    tiles_.clear();
    auto* grid = static_cast<QGridLayout*>(faces_->layout());
    columns_ = std::max(1, ColumnsFor(order.size()));
    for (const family::Child& child : order) {
        auto* tile = new FaceTile(child, FaceSideFor(order.size()), faces_);
        tile->SetScale(scale());
        const int index = static_cast<int>(tiles_.size());
        grid->addWidget(tile, index / columns_, index % columns_);
        connect(tile, &FaceTile::clicked, this, [this, tile] { emit picked(tile->child()); });
        tiles_.push_back(tile);
    }
    ChooseIndex(0);
    // The faces are placed now, not at the next event: a click may come straight away.
    faces_->layout()->activate();
    layout()->activate();
    adjustSize();
    ShowOverBoard();
}

void PickerCard::Rescaled() {
    for (FaceTile* tile : tiles_) tile->SetScale(scale());
    adjustSize();
}

// The index is clamped to the tiles, so Left on the first face or Right on the last one stays put.
void PickerCard::ChooseIndex(int index) {
    if (tiles_.empty()) return;
    chosen_ = std::clamp(index, 0, static_cast<int>(tiles_.size()) - 1);
    for (std::size_t k = 0; k < tiles_.size(); ++k) {
        tiles_[k]->SetChosen(static_cast<int>(k) == chosen_);
    }
}

// While the card is visible it returns true for every key, including ones it ignores, so no key
// reaches the board behind it. With six tiles in four columns, Down from index 1 goes to 5, and
// from 2 it stays, since 6 is past the end.
bool PickerCard::TakeKey(int key) {
    if (!isVisible()) return false;
    switch (key) {
        case Qt::Key_Left: ChooseIndex(chosen_ - 1); break;
        case Qt::Key_Right: ChooseIndex(chosen_ + 1); break;
        case Qt::Key_Up:
            if (chosen_ >= columns_) ChooseIndex(chosen_ - columns_);
            break;
        case Qt::Key_Down:
            if (chosen_ + columns_ < static_cast<int>(tiles_.size())) {
                ChooseIndex(chosen_ + columns_);
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The guard keeps Enter from indexing into an empty list when there are no children.
            if (!tiles_.empty()) emit picked(tiles_[static_cast<std::size_t>(chosen_)]->child());
            break;
        default: break;
    }
    return true;
}

}  // namespace shell
