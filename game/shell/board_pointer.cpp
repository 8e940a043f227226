// Pointing at the board: the mouse and the touch screen turned into arrows and walks.
#include "game/shell/board_pointer.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QtMath>
#include <utility>

#include "game/shell/board_view.h"

namespace shell {

namespace {

// A walk goes a little slower than a held key repeats, so the child sees each step and a boulder
// let loose on the way has time to fall, as it would for a child pressing the arrow again and
// again.
constexpr int kStepMs = 150;
// A finger that moved less than this part of a cell touched a cell; further, it swiped.
constexpr double kSwipeCells = 0.5;

int QtKey(rules::Key key) {
    switch (key) {
        case rules::Key::Left: return Qt::Key_Left;
        case rules::Key::Up: return Qt::Key_Up;
        case rules::Key::Right: return Qt::Key_Right;
        case rules::Key::Down: return Qt::Key_Down;
        case rules::Key::Other: break;
    }
    return Qt::Key_unknown;
}

}  // namespace

BoardPointer::BoardPointer(BoardView* board, const rules::GameState& state,
                           std::function<bool()> mayMove)
    : QObject(board), board_(board), state_(state), mayMove_(std::move(mayMove)) {
    stepTimer_.setInterval(kStepMs);
    connect(&stepTimer_, &QTimer::timeout, this, &BoardPointer::Step);
    board_->setAttribute(Qt::WA_AcceptTouchEvents);
    board_->installEventFilter(this);
}

bool BoardPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A touch screen's finger comes as touch events; the mouse it may also fake is no
            // second press.
            if (mouse->button() != Qt::LeftButton ||
                mouse->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
                return false;
            }
            return PressAt(mouse->position());
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !held_) {
                return false;
            }
            // A walk, once started, goes on by itself: the button was only its click.
            if (!walk_) Release();
            return true;
        case QEvent::TouchBegin: {
            auto* touch = static_cast<QTouchEvent*>(event);
            touchStart_ = touch->points().first().position();
            touch->accept();
            return true;
        }
        case QEvent::TouchUpdate: event->accept(); return true;
        case QEvent::TouchEnd: {
            auto* touch = static_cast<QTouchEvent*>(event);
            const QPointF end = touch->points().first().position();
            if (touchStart_) Swipe(*touchStart_, end);
            touchStart_.reset();
            touch->accept();
            return true;
        }
        case QEvent::TouchCancel: touchStart_.reset(); return true;
        default: return false;
    }
}

int BoardPointer::BareCellAt(QPointF at) const {
    const QPoint point = at.toPoint();
    if (board_->childAt(point) != nullptr) return 0;
    return board_->CellAt(point);
}

bool BoardPointer::PressAt(QPointF at) {
    const int cell = BareCellAt(at);
    if (cell == 0) return false;
    EndWalk();
    if (!mayMove_()) return true;
    const int man = state_.manCell();
    const std::optional<rules::Key> arrow = session::ArrowTowards(man, cell);
    if (!arrow) return true;
    if (session::IsBeside(man, cell)) {
        held_ = QtKey(*arrow);
        emit arrowPressed(*held_);
        return true;
    }
    walk_.emplace(cell);
    Step();
    return true;
}

void BoardPointer::Release() {
    if (!held_) return;
    const int key = *std::exchange(held_, std::nullopt);
    emit arrowReleased(key);
}

void BoardPointer::Swipe(QPointF from, QPointF to) {
    const QPointF moved = to - from;
    const double least = kSwipeCells * board_->scale().cellPixels();
    if (qAbs(moved.x()) < least && qAbs(moved.y()) < least) {
        if (PressAt(from) && !walk_) Release();
        return;
    }
    if (BareCellAt(from) == 0 || !mayMove_()) return;
    EndWalk();
    const bool across = qAbs(moved.x()) >= qAbs(moved.y());
    const rules::Key arrow = across ? (moved.x() < 0 ? rules::Key::Left : rules::Key::Right)
                                    : (moved.y() < 0 ? rules::Key::Up : rules::Key::Down);
    emit arrowPressed(QtKey(arrow));
    emit arrowReleased(QtKey(arrow));
}

void BoardPointer::Step() {
    const std::optional<rules::Key> step =
        walk_ && mayMove_() ? walk_->NextStep(state_) : std::nullopt;
    if (!step) {
        EndWalk();
        return;
    }
    // Each step is one more press of an arrow held down; the release comes when the walk ends.
    held_ = QtKey(*step);
    emit arrowPressed(*held_);
    if (!stepTimer_.isActive()) stepTimer_.start();
}

void BoardPointer::EndWalk() {
    stepTimer_.stop();
    if (!walk_) return;
    walk_.reset();
    Release();
}

}  // namespace shell
