// The welcome back: over the first level at start-up, when the child has won levels before, a card
// that goes on at the first level not won yet, or stays at level 1, or opens the map.
#pragma once

#include <optional>

#include "game/session/session.h"
#include "game/shell/card.h"
#include "game/shell/level_thumbnail.h"

class QLabel;
class QPushButton;

namespace shell {

namespace card {
class StarRow;
}

class WelcomeCard : public Card {
    Q_OBJECT

  public:
    WelcomeCard(const Pictures& pictures, QWidget* board);

    // Shows the card while the session offers a welcome, and only then.
    void Follow(session::Offer offer, const session::Session& game);
    // The buttons and stars exist once the card has shown.
    // Enter and Space take the big button's step, Escape stays at level 1; an arrow stays too,
    // and then moves the man as always, so false: the key goes on to the rules.
    bool TakeKey(int key) override;

    QPushButton* mapButton() const { return map_; }
    // 今日复习 (N 个单词), while a review is ready for the child playing.
    QPushButton* reviewButton() const { return review_; }
    const card::StarRow* stars() const { return stars_; }

  signals:
    void continued();
    void stayed();
    void mapWanted();
    void reviewWanted();

  protected:
    void Build() override;
    // The next level's picture is drawn at the scale.
    void Rescaled() override { ShowNextPicture(); }

  private:
    void Show(const session::Pack& pack);
    // The review is made after the card shows, so it may join the card later.
    void ShowReview(const session::Review* review);
    // The level that comes next, as small as the card is large.
    void ShowNextPicture();

    Thumbnails thumbnails_;
    std::optional<session::StartingBoard> nextBoard_;
    std::string nextWord_;  // the next level's picture, an emoji; empty when none fits
    bool allWon_ = false;
    QLabel* message_ = nullptr;
    card::StarRow* stars_ = nullptr;
    QLabel* nextPicture_ = nullptr;
    QPushButton* goOn_ = nullptr;
    QPushButton* fromFirst_ = nullptr;
    QPushButton* map_ = nullptr;
    QPushButton* review_ = nullptr;
};

}  // namespace shell
