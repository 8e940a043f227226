// Layout and drawing of picTop, at the pixel positions the layout tests hold it to.
#include "game/shell/top_bar.h"

#include <QLabel>
#include <QPainter>

#include "common/board_look.h"
#include "game/session/caption.h"
#include "game/shell/hot_area.h"
#include "game/shell/pictures.h"
#include "game/shell/word_picture.h"

namespace shell {

namespace {

constexpr int kFrame = 2;  // the thin sunken three-dimensional border, in design pixels
// Reaching past both sides of the client area, as the bar always has.
constexpr QRect kBar(-8, 0, 657, 49);
const QColor kBrown(common::kBrown.red, common::kBrown.green, common::kBrown.blue);
constexpr int kCaptionPixels = 17;

QLabel* MakeLabel(const QString& name, const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // The CJK faces keep more room above their ideographs than a Song face made for these
    // boxes does; centred, the characters fit the labels' heights instead of losing their feet.
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QLabel* MakeResultLabel(const QString& name, const QString& text, const QColor& colour,
                        QWidget* parent) {
    QLabel* label = MakeLabel(name, text, colour, parent);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    label->setFont(font);
    label->hide();
    return label;
}

}  // namespace

QString TopBar::Caption(const std::string& word) {
    return QString::fromStdString(session::Caption(word));
}

TopBar::TopBar(const Pictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setObjectName(QStringLiteral("picTop"));

    home_ = new HotArea(QStringLiteral("imgHome"), QStringLiteral("访问软件首页"), pictures.hand(),
                        this);
    Place(home_, {8, 0, 71, 45});
    open_ = new HotArea(QStringLiteral("imgOpen"),
                        QStringLiteral("请选择关卡，每个关卡都有不同的单词哦。"), pictures.hand(),
                        this);
    Place(open_, {96, 8, 105, 33});

    caption_ =
        MakeLabel(QStringLiteral("lblMakeThisWord"), Caption({}), QColor(255, 255, 128), this);
    // The word to spell at more than half a tile's height, for a child to read at a glance: the
    // box keeps its place and grows down into the bar, clear of the results above it.
    QFont captionFont = caption_->font();
    captionFont.setPixelSize(kCaptionPixels);
    captionFont.setBold(true);
    caption_->setFont(captionFont);
    Place(caption_, {208, 24, 317, 21});
    captionClicks_ =
        ClickWatcher::Watch(caption_, QStringLiteral("听一听这个单词"), pictures.hand());
    // The full height of the bar, left of the caption's text, which is centred and short.
    picture_ = new WordPicture(this);
    picture_->setObjectName(QStringLiteral("imgWordPicture"));
    Place(picture_, {208, 0, 45, 45});
    connect(ClickWatcher::Watch(picture_, QStringLiteral("听一听这个单词"), pictures.hand()),
            &ClickWatcher::clicked, captionClicks_, &ClickWatcher::clicked);
    wrong_ = MakeResultLabel(QStringLiteral("lblWRONG"), QStringLiteral("不正确哦，宝宝加油！"),
                             QColor(255, 0, 0), this);
    Place(wrong_, {264, 8, 211, 17});
    right_ = MakeResultLabel(QStringLiteral("lblRIGHT"), QStringLiteral("恭喜过关，真棒！"),
                             QColor(0, 255, 0), this);
    Place(right_, {288, 8, 163, 17});

    check_ = new HotArea(QStringLiteral("imgCheck"),
                         QStringLiteral("当在游戏中将单词拼写完成后，点击此处审核是否拼写正确。"),
                         pictures.hand(), this);
    Place(check_, {533, 8, 105, 33});
    Layout();
}

void TopBar::Place(QWidget* child, const QRect& inner) {
    placed_.append({child, inner.translated(kFrame, kFrame), child->font()});
}

void TopBar::SetScale(const Scale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Layout();
    for (HotArea* area : findChildren<HotArea*>()) area->setCursor(pictures_.hand(scale));
    caption_->setCursor(pictures_.hand(scale));
    for (const Placed& placed : placed_) {
        if (qobject_cast<QLabel*>(placed.child) == nullptr) continue;
        QFont font = placed.font;
        if (placed.font.pixelSize() > 0) {
            font.setPixelSize(scale.Map(placed.font.pixelSize()));
        } else {
            font.setPointSizeF(scale.MapF(placed.font.pointSizeF()));
        }
        placed.child->setFont(font);
    }
    update();
}

QRect TopBar::DesignRect(const QWidget* child) const {
    for (const Placed& placed : placed_) {
        if (placed.child == child) return placed.inner.translated(kBar.topLeft());
    }
    return {};
}

void TopBar::Layout() {
    setGeometry(scale_.Map(kBar));
    for (const Placed& placed : placed_) placed.child->setGeometry(scale_.Map(placed.inner));
}

void TopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int frame = scale_.Map(kFrame);
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    painter.fillRect(inner, kBrown);
    painter.setClipRect(inner);
    painter.drawPixmap(inner.topLeft(), pictures_.topBar(scale_));
    painter.setClipping(false);

    // Sunken: shadow on the top and left edges, light on the bottom and right, two lines deep.
    // Each line is one design pixel wide; its ends are counted from the edge they lie nearest.
    const int w = width();
    const int h = height();
    const int one = scale_.Map(1);
    const int two = scale_.Map(2);
    const auto strip = [&](int left, int top, int right, int bottom, const QColor& colour) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), colour);
    };
    const QColor outerShadow(128, 128, 128), innerShadow(0, 0, 0);
    const QColor outerLight(255, 255, 255), innerLight(192, 192, 192);
    strip(0, 0, w - one, one, outerShadow);
    strip(0, 0, one, h - one, outerShadow);
    strip(one, one, w - two, two, innerShadow);
    strip(one, one, two, h - two, innerShadow);
    strip(0, h - one, w, h, outerLight);
    strip(w - one, 0, w, h, outerLight);
    strip(one, h - two, w - one, h - one, innerLight);
    strip(w - two, one, w - one, h - one, innerLight);
}

}  // namespace shell
