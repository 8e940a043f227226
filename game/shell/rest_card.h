// 今天玩够啦，明天再来！: the card that ends play when a child's minutes for the day are used up.
// It stays until the next day, another child takes over, or a grown-up lets play go on.
#pragma once

#include "game/shell/card.h"

class QPushButton;

namespace shell {

class RestCard : public Card {
    Q_OBJECT

  public:
    explicit RestCard(QWidget* board);

    // Shows the card; anotherChild offers 换个小朋友 when there is someone else to play.
    void Open(bool anotherChild);
    // Every key stays with the card while it shows: the moves have stopped.
    bool TakeKey(int key) override;

    QPushButton* grownUpButton() const { return grownUp_; }
    QPushButton* otherChildButton() const { return otherChild_; }

  signals:
    void grownUpAsked();
    void otherChildWanted();

  protected:
    void Build() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPushButton* grownUp_ = nullptr;
    QPushButton* otherChild_ = nullptr;
};

}  // namespace shell
