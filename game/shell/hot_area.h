// An invisible clickable patch laid over a button painted on the top-bar picture.
#pragma once

#include <QWidget>

namespace shell {

class HotArea : public QWidget {
    Q_OBJECT

  public:
    HotArea(const QString& name, const QString& toolTip, const QCursor& cursor, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace shell
