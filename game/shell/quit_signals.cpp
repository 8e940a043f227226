// The signal handler only writes a byte to a socket: all the work happens later, in the event
// loop, where it is safe to do.
#include "game/shell/quit_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>

namespace shell {

namespace {

int wakeUp[2] = {-1, -1};

void Caught(int) {
    const char byte = 1;
    // Nothing more can be done about a full socket: one byte waiting is enough.
    (void)!::write(wakeUp[0], &byte, 1);
}

}  // namespace

void CloseOnQuitSignals(QWidget& window, std::function<void()> close) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) return;
    auto* notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [close = std::move(close)] {
        char bytes[16];
        while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
        }
        close();
    });
    struct sigaction action {};
    action.sa_handler = Caught;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace shell
