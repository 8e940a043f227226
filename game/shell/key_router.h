// Hands every key press and release in one window to the movement rules before any control.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace shell {

// An application-wide event filter that only observes: the key goes on to its control as usual,
// so Alt still opens the menus.
//
// Two things make raw Qt key events unfit to pass on as they come:
// - Qt offers an unaccepted key to each widget up the parent chain and the filter sees every
//   offer; only the first receiver counts.
// - X11 repeats a held key as release-and-press pairs and Qt flags only the pairs it catches
//   together as auto-repeat. So a release waits a moment: a press of the same key within that
//   moment makes it part of the repeat, and only the press goes on.
class KeyRouter : public QObject {
    Q_OBJECT

  public:
    explicit KeyRouter(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Keys of the window's own commands (undo, hint...): their shortcuts take them, and while a
    // command is disabled they still never reach the rules.
    void SetCommandKeys(QList<QKeySequence> keys) { commandKeys_ = std::move(keys); }

    // Delivers a release still waiting to see whether a repeat follows.
    void FlushRelease();

  signals:
    // Qt key numbers.
    void keyPressed(int key);
    void keyReleased(int key);

  private:
    bool IsFirstReceiver(QObject* watched, const QKeyEvent* key);

    QWidget* window_;
    QList<QKeySequence> commandKeys_;
    QTimer releaseTimer_;
    std::optional<int> pendingRelease_;  // the key whose release is being held back

    const QEvent* lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
    quint64 lastTimestamp_ = 0;
};

}  // namespace shell
