// A friendly panel over the board with one line and one big button: the single obvious next
// step after a right spelling (the next level), after a crush (try again) or when the hint finds
// no way on (take a move back). A smaller second button may offer another way.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>

#include "game/shell/scale.h"

class QLabel;

namespace shell {

class WordPicture;

class BoardPrompt : public QWidget {
    Q_OBJECT

  public:
    enum class Step { NextLevel, TryAgain, TakeBack };

    // The word just spelled, shown large under the line: its picture, then its letters with its
    // meaning. An empty one shows nothing.
    struct Word {
        std::string picture;  // an emoji, UTF-8
        QString text;         // "CAT 猫"
        bool operator==(const Word&) const = default;
    };

    explicit BoardPrompt(QWidget* board);

    // Shows the panel for that step, centred over the cells, unless it already shows it or was
    // put aside while offering just that. An alternative text adds the second button.
    void Offer(Step step, const QString& message, const QString& buttonText,
               const QString& alternativeText = QString(), const Word& word = {});
    // The cell the panel leaves in sight from the next offer on, with the cells around it, so the
    // child sees what happened there; nothing: the panel stands in the middle.
    void KeepClearOf(std::optional<int> cell) { keepClear_ = cell; }
    // Puts the panel aside: it stays hidden while the same step is offered.
    void Dismiss();
    // Hides the panel: nothing is offered now, and the next offer shows again.
    void Withdraw();
    QPushButton* button() const { return button_; }
    QPushButton* alternative() const { return alternative_; }
    // Enables or greys the big button, for a step that cannot be taken just now.
    void SetStepEnabled(bool enabled) { button_->setEnabled(enabled); }

    // Draws the panel, its text and its sign at scale, centred over the cells of the board drawn
    // at that scale.
    void SetScale(const Scale& scale);

  signals:
    void taken();
    void alternativeTaken();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Place();

    Scale scale_;
    std::optional<int> keepClear_;
    QLabel* message_;
    WordPicture* picture_;
    QLabel* word_;
    Word shownWord_;
    QPushButton* button_;
    QPushButton* alternative_;
    Step step_ = Step::NextLevel;
    bool dismissed_ = false;
};

}  // namespace shell
