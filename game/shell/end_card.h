// The celebration at the end of a pack: its stars, a cheer, and the way to the map.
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

    // Shows the card while the session offers the celebration, and only then. True when it has
    // just come up, which is the moment for the cheer.
    bool Follow(session::Offer offer, const session::Session& game);
    // Enter and Space open the map, Escape puts the card aside; the arrows do nothing while it
    // shows, so a child still pressing them does not wander off the finished board.
    bool TakeKey(int key) override;

    // The buttons and stars exist once the card has shown.
    QPushButton* mapButton() const { return map_; }
    QPushButton* closeButton() const { return close_; }
    const card::StarRow* stars() const { return stars_; }

  signals:
    void mapWanted();
    void closed();

  protected:
    void Build() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* message_ = nullptr;
    WordPicture* picture_ = nullptr;
    QLabel* word_ = nullptr;
    card::StarRow* stars_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace shell
