// Layout and drawing of picTop, at the pixel positions the layout tests hold it to.
#include "game/shell/top_bar.h"

#include <QLabel>
#include <QPainter>

#include "assets/look.h"
#include "game/session/caption.h"
#include "game/shell/hot_area.h"
#include "game/shell/pictures.h"

namespace shell {

namespace {

constexpr int kFrame = 2;  // the thin sunken three-dimensional border
const QColor kBrown(look::kBrown.red, look::kBrown.green, look::kBrown.blue);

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
    setGeometry(-8, 0, 657, 49);

    // The home area only shows its tooltip and hand: the home page is in the Help menu.
    Place(new HotArea(QStringLiteral("imgHome"), QStringLiteral("访问软件首页"), pictures.hand(),
                      this),
          8, 0, 71, 45);
    open_ = new HotArea(QStringLiteral("imgOpen"),
                        QStringLiteral("请选择关卡，每个关卡都有不同的单词哦。"), pictures.hand(),
                        this);
    Place(open_, 96, 8, 105, 33);

    caption_ =
        MakeLabel(QStringLiteral("lblMakeThisWord"), Caption({}), QColor(255, 255, 128), this);
    Place(caption_, 208, 24, 317, 13);
    wrong_ = MakeResultLabel(QStringLiteral("lblWRONG"), QStringLiteral("不正确哦，宝宝加油！"),
                             QColor(255, 0, 0), this);
    Place(wrong_, 264, 8, 211, 17);
    right_ = MakeResultLabel(QStringLiteral("lblRIGHT"), QStringLiteral("恭喜过关，真棒！"),
                             QColor(0, 255, 0), this);
    Place(right_, 288, 8, 163, 17);

    check_ = new HotArea(QStringLiteral("imgCheck"),
                         QStringLiteral("当在游戏中将单词拼写完成后，点击此处审核是否拼写正确。"),
                         pictures.hand(), this);
    Place(check_, 533, 8, 105, 33);
}

void TopBar::Place(QWidget* child, int x, int y, int width, int height) {
    child->setGeometry(kFrame + x, kFrame + y, width, height);
}

void TopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    painter.fillRect(inner, kBrown);
    painter.setClipRect(inner);
    painter.drawPixmap(inner.topLeft(), pictures_.topBar());
    painter.setClipping(false);

    // Sunken: shadow on the top and left edges, light on the bottom and right, two lines deep.
    const int w = width();
    const int h = height();
    const QColor outerShadow(128, 128, 128), innerShadow(0, 0, 0);
    const QColor outerLight(255, 255, 255), innerLight(192, 192, 192);
    painter.setPen(outerShadow);
    painter.drawLine(0, 0, w - 2, 0);
    painter.drawLine(0, 0, 0, h - 2);
    painter.setPen(innerShadow);
    painter.drawLine(1, 1, w - 3, 1);
    painter.drawLine(1, 1, 1, h - 3);
    painter.setPen(outerLight);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.setPen(innerLight);
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
}

}  // namespace shell
