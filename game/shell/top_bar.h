// The top bar picTop: the painted buttons, their hot areas, the target caption and the results.
#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QWidget>
#include <string>

#include "game/shell/scale.h"

class QLabel;

namespace shell {

class ClickWatcher;
class HotArea;
class Pictures;
class WordPicture;

class TopBar : public QWidget {
    Q_OBJECT

  public:
    // The caption is this, then the level's word.
    static QString Caption(const std::string& word);

    TopBar(const Pictures& pictures, QWidget* parent);

    HotArea* home() const { return home_; }
    HotArea* open() const { return open_; }
    HotArea* check() const { return check_; }
    // Where a control of the bar lies in the client area at the default size, in design pixels,
    // whatever the scale it is drawn at now.
    QRect DesignRect(const QWidget* child) const;
    QLabel* caption() const { return caption_; }
    // Clicks on the caption: the word is heard.
    ClickWatcher* captionClicks() const { return captionClicks_; }
    // The word's picture beside the caption; a click on it is heard as one on the caption.
    WordPicture* picture() const { return picture_; }
    QLabel* wrong() const { return wrong_; }
    QLabel* right() const { return right_; }

    // Lays the bar, its controls and their text out at scale, with a hand to match.
    void SetScale(const Scale& scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A child and where it lies in the bar's inner area, inside the sunken frame, at the
    // default size; a label's font at that size too.
    struct Placed {
        QWidget* child;
        QRect inner;
        QFont font;
    };
    void Place(QWidget* child, const QRect& inner);
    void Layout();

    const Pictures& pictures_;
    Scale scale_;
    QList<Placed> placed_;
    HotArea* home_;
    HotArea* open_;
    HotArea* check_;
    QLabel* caption_;
    ClickWatcher* captionClicks_;
    WordPicture* picture_;
    QLabel* wrong_;
    QLabel* right_;
};

}  // namespace shell
