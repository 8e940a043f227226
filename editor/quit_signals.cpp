// A signal handler may do next to nothing: it writes one byte into a socket that the window's
// event loop watches.
#include "editor/quit_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace editor {

namespace {

// Kept at file scope because a signal handler gets no object to reach. That is also why only one
// QuitSignals may exist at a time.
int wakeUp[2] = {-1, -1};
// The earlier actions are kept so the destructor can put them back.
struct sigaction previousTerm, previousHangUp;

// Only write(2), which may be called from a handler; its result is ignored. The socket is
// non-blocking, so a full buffer drops the byte instead of stalling the handler, and the bytes
// already there still wake the loop.
void Handle(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals() {
    // If the pair cannot be made, there is no notifier and no handler is installed; the destructor
    // then does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The loop drains every pending byte until the non-blocking read fails, so several signals
        // arriving before the loop runs give one received().
        while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
        }
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = Handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes slow system calls that the signal interrupts start again instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGHUP, &action, &previousHangUp);
}

QuitSignals::~QuitSignals() {
    if (!notifier_) return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGHUP, &previousHangUp, nullptr);
    // The notifier goes before the descriptor it watches is closed.
    notifier_.reset();
    ::close(wakeUp[0]);
    ::close(wakeUp[1]);
    // Resetting to -1 lets a later QuitSignals start from a clean pair.
    wakeUp[0] = wakeUp[1] = -1;
}

}  // namespace editor
