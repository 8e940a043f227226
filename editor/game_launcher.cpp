// Starts the game as a child process of its own session, and reaps it when it ends.
#include "editor/game_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <string>

#include "common/file_names.h"

extern char** environ;

namespace editor {

namespace {

// A game is checked on this often; its try-out copy goes at most this long after it ended.
constexpr int kPollMs = 500;

}  // namespace

DetachedGameLauncher::DetachedGameLauncher() {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &DetachedGameLauncher::ReapEnded);
}

std::optional<pid_t> DetachedGameLauncher::Launch(const QString& program,
                                                  const std::filesystem::path& level,
                                                  std::function<void()> ended) {
    std::string programBytes = common::PathOf(program).native();
    std::string levelBytes = level.native();
    char* argv[] = {programBytes.data(), levelBytes.data(), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The editor's own signal mask (it blocks nothing, but a caller may) is not the game's.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return std::nullopt;
    running_.emplace(pid, std::move(ended));
    poll_.start();
    return pid;
}

void DetachedGameLauncher::ReapEnded() {
    for (auto it = running_.begin(); it != running_.end();) {
        const pid_t reaped = ::waitpid(it->first, nullptr, WNOHANG);
        // ECHILD: someone else reaped it, so it has ended all the same.
        if (reaped == 0 || (reaped < 0 && errno == EINTR)) {
            ++it;
            continue;
        }
        const std::function<void()> ended = std::move(it->second);
        it = running_.erase(it);
        if (ended) ended();
    }
    if (running_.empty()) poll_.stop();
}

QString GameProgram() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Plinkard"));
}

}  // namespace editor
