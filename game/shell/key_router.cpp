// Routing of raw key events to the rules: first receiver only, X11 repeats folded into presses.
#include "game/shell/key_router.h"

#include <QKeyEvent>
#include <QWidget>

namespace shell {

namespace {

// X11 sends the press of a repeat pair right behind its release; this is ample for it to arrive
// and short enough that the man stands up with no visible lag when the key really goes up.
constexpr int kRepeatWindowMs = 30;

}  // namespace

KeyRouter::KeyRouter(QWidget* window) : QObject(window), window_(window) {
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setInterval(kRepeatWindowMs);
    connect(&releaseTimer_, &QTimer::timeout, this, &KeyRouter::FlushRelease);
}

void KeyRouter::FlushRelease() {
    releaseTimer_.stop();
    if (!pendingRelease_) return;
    const int key = *pendingRelease_;
    pendingRelease_.reset();
    emit keyReleased(key);
}

bool KeyRouter::IsFirstReceiver(QObject* watched, const QKeyEvent* key) {
    // The same event object offered again to an ancestor of the last receiver is propagation.
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* previous = qobject_cast<QWidget*>(lastReceiver_.data());
    const bool propagated = key == lastEvent_ && key->timestamp() == lastTimestamp_ &&
                            previous != nullptr && widget != previous &&
                            widget->isAncestorOf(previous);
    lastEvent_ = key;
    lastReceiver_ = watched;
    lastTimestamp_ = key->timestamp();
    return !propagated;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsFirstReceiver(watched, key)) return false;
    if (commandKeys_.contains(QKeySequence(key->keyCombination()))) return false;

    const int code = key->key();
    if (type == QEvent::KeyRelease) {
        // A flagged repeat release is always followed by its press; the press does the work.
        if (key->isAutoRepeat()) return false;
        FlushRelease();
        pendingRelease_ = code;
        releaseTimer_.start();
        return false;
    }
    if (pendingRelease_ == code) {
        // The held-back release was half of a repeat pair: the key never went up.
        pendingRelease_.reset();
        releaseTimer_.stop();
    } else {
        FlushRelease();
    }
    emit keyPressed(code);
    return false;
}

}  // namespace shell
