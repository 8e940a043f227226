// 每天最多 N 分钟 in the window: the time in play is counted every few seconds for the child
// playing, and when the day's minutes are used up the rest card covers the board until the next
// day, another child, or a grown-up past the gate.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "game/family/children.h"
#include "game/family/daily_limit.h"

namespace shell {

class RestCard;
class Scale;

class PlayLimit : public QObject {
    Q_OBJECT

  public:
    // inPlay says whether the child is playing now (the window in front, no picker): only then
    // is the time counted.
    PlayLimit(QWidget* board, std::function<bool()> inPlay, QObject* parent);
    ~PlayLimit() override;

    // The clock the minutes and days are read from; the computer's unless a test gives its own.
    void UseClock(const family::Clock& clock);
    // Counts for this child from now on; without a list of children nothing is limited.
    void Follow(family::ChildList* children, const std::optional<family::Child>& child,
                bool anotherChild);
    // Counts the time since the last count and puts the card up when the limit is reached, or
    // takes it down when a new day has come. The window's timer does it every few seconds.
    void Count();
    bool resting() const;
    // While the card shows, every key is its own: the moves have stopped.
    bool TakeKey(int key);
    void SetScale(const Scale& scale);
    RestCard* card() const { return card_; }

  signals:
    // The limit was reached just now: the level in play is left.
    void reached();
    void otherChildWanted();
    // The card has gone (a new day, or a grown-up let the child go on): the game shows again.
    void resumed();

  private:
    void GrownUpAsked();

    std::function<bool()> inPlay_;
    family::SystemClock systemClock_;
    const family::Clock* clock_ = &systemClock_;
    std::unique_ptr<family::ChildPlayTime> time_;
    std::unique_ptr<family::DailyLimit> limit_;
    bool anotherChild_ = false;
    RestCard* card_;
    QTimer ticks_;
};

}  // namespace shell
