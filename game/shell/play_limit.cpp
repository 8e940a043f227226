// Ten seconds between counts: a child who reaches the limit plays at most that much past it, and
// the store is written six times a minute at most.
#include "game/shell/play_limit.h"

#include <QPushButton>

#include "game/shell/gate_dialog.h"
#include "game/shell/rest_card.h"

namespace shell {

namespace {

constexpr int kCountMilliseconds = 10'000;

}  // namespace

PlayLimit::PlayLimit(QWidget* board, std::function<bool()> inPlay, QObject* parent)
    : QObject(parent), inPlay_(std::move(inPlay)), card_(new RestCard(board)) {
    ticks_.setParent(this);
    ticks_.setInterval(kCountMilliseconds);
    connect(&ticks_, &QTimer::timeout, this, &PlayLimit::Count);
    connect(card_, &RestCard::grownUpAsked, this, &PlayLimit::GrownUpAsked);
    connect(card_, &RestCard::otherChildWanted, this, [this] {
        card_->hide();
        emit otherChildWanted();
    });
}

PlayLimit::~PlayLimit() = default;

void PlayLimit::UseClock(const family::Clock& clock) {
    clock_ = &clock;
    if (!limit_) return;
    limit_ = std::make_unique<family::DailyLimit>(*clock_, *time_);
    // Another clock may be on another day: whether the child rests is decided by it at once.
    Count();
}

void PlayLimit::Follow(family::ChildList* children, const std::optional<family::Child>& child,
                       bool anotherChild) {
    limit_.reset();
    time_.reset();
    anotherChild_ = anotherChild;
    card_->hide();
    if (children == nullptr || !child) {
        ticks_.stop();
        return;
    }
    time_ = std::make_unique<family::ChildPlayTime>(*children, child->id);
    limit_ = std::make_unique<family::DailyLimit>(*clock_, *time_);
    ticks_.start();
    // A child whose minutes were used up in another window, or earlier today, rests at once.
    Count();
}

void PlayLimit::Count() {
    if (!limit_) return;
    if (inPlay_() && !resting()) {
        limit_->Count();
    } else {
        limit_->Pause();
    }
    const bool reachedNow = limit_->Reached();
    if (reachedNow && !resting()) {
        card_->Open(anotherChild_);
        emit reached();
    } else if (!reachedNow && resting()) {
        card_->hide();
        emit resumed();
    }
}

bool PlayLimit::resting() const { return card_->isVisible(); }

bool PlayLimit::TakeKey(int key) { return card_->TakeKey(key); }

void PlayLimit::SetScale(const Scale& scale) { card_->SetScale(scale); }

void PlayLimit::GrownUpAsked() {
    if (!limit_ || !GrownUpPasses(card_->window(), QStringLiteral("让孩子今天接着玩"))) return;
    limit_->GoOnToday();
    card_->hide();
    emit resumed();
}

}  // namespace shell
