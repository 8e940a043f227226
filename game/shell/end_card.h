// The end of a pack, once its last level is spelled right: when every level is won, a celebration
// with its stars, a cheer and the way on to the next pack or the map; else the levels still to
// win, and the way back to the first of them.
#pragma once

#include "game/session/session.h"
#include "game/shell/card.h"

class QLabel;
class QPushButton;

namespace shell {

namespace card {
class StarRow;
}
class WordPicture;

class EndCard : public Card {
    Q_OBJECT

  public:
    explicit EndCard(QWidget* board);

    // Shows the card while the session offers the end of the pack, and only then. True when the
    // celebration has just come up, which is the moment for the cheer.
    bool Follow(session::Offer offer, const session::Session& game);
    // Enter and Space take the big button's step, Escape puts the card aside; the arrows do
    // nothing while it shows, so a child still pressing them does not wander off the board.
    bool TakeKey(int key) override;

    // The buttons and stars exist once the card has shown. The big button goes on when there is
    // somewhere to go: 下一关 to the next pack, or the first level left; else the map is the big
    // step.
    QPushButton* goButton() const { return go_; }
    QPushButton* mapButton() const { return map_; }
    QPushButton* closeButton() const { return close_; }
    const card::StarRow* stars() const { return stars_; }

  signals:
    void goWanted();
    void mapWanted();
    void closed();

  protected:
    void Build() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool celebrating_ = false;
    QLabel* title_ = nullptr;
    QLabel* message_ = nullptr;
    WordPicture* picture_ = nullptr;
    QLabel* word_ = nullptr;
    card::StarRow* stars_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace shell
