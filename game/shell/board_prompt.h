// A friendly panel over the board with one line and one big button: the single obvious next
// step after a right spelling (the next level), after a crush (try again) or when the hint finds
// no way on (take a move back). A smaller second button may offer another way.
#pragma once

#include <QPushButton>
#include <QWidget>

class QLabel;

namespace shell {

class BoardPrompt : public QWidget {
    Q_OBJECT

  public:
    enum class Step { NextLevel, TryAgain, TakeBack };

    explicit BoardPrompt(QWidget* board);

    // Shows the panel for that step, centred over the cells, unless it already shows it. An
    // alternative text adds the second button.
    void Offer(Step step, const QString& message, const QString& buttonText,
               const QString& alternativeText = QString());
    QPushButton* button() const { return button_; }
    QPushButton* alternative() const { return alternative_; }
    // Enables or greys the big button, for a step that cannot be taken just now.
    void SetStepEnabled(bool enabled) { button_->setEnabled(enabled); }

  signals:
    void taken();
    void alternativeTaken();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* message_;
    QPushButton* button_;
    QPushButton* alternative_;
    Step step_ = Step::NextLevel;
};

}  // namespace shell
