// Try-out copies: "tryout-EDITOR-XXXXXX.bdt", and beside each, once its game has started,
// "….bdt.game" naming the game's process by its id and its start time, so that a later process
// that took the same id is not mistaken for the game.
#include "editor/tryout_copies.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "common/file_names.h"
#include "game/packmaker/list_file.h"

namespace editor {

namespace {

const std::string kPrefix = "tryout-";
const std::string kGameRecord = ".game";

// The start time of a running process, in clock ticks since boot, as /proc tells it; empty when
// the process is gone.
std::string StartTimeOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return {};
    // The command name in parentheses may hold blanks; the fields after it do not. The start
    // time is field 22, the 20th after the name.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return {};
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    return fields ? field : std::string();
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The editor that wrote a copy, from its name "tryout-PID-XXXXXX.bdt".
pid_t WriterOf(const std::string& name) {
    return static_cast<pid_t>(std::strtol(name.c_str() + kPrefix.size(), nullptr, 10));
}

// Only a folder of our own where the name is: a link there could lead the copies, and their
// removal, into any folder.
bool IsOwnFolder(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

bool GameStillPlays(const std::filesystem::path& record) {
    std::ifstream in(record);
    pid_t pid = 0;
    std::string started;
    if (!(in >> pid >> started) || pid <= 0) return false;
    return StartTimeOf(pid) == started;
}

}  // namespace

TryOutCopies::TryOutCopies(const QString& folder) : folder_(common::PathOf(folder)) {
    RemoveEnded();
}

QString TryOutCopies::DefaultFolder() {
    // Only the session's own runtime folder, which no other user may enter: Qt would fall back
    // to a folder of its making, or to none at all, and the copies would land anywhere.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!runtime.startsWith('/') || ::stat(runtime.constData(), &info) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        return QString();
    }
    return QFile::decodeName(runtime) + QStringLiteral("/mossgrid");
}

std::optional<std::filesystem::path> TryOutCopies::Write(const level::Level& level,
                                                         std::string_view meaning) {
    if (folder_.empty()) return std::nullopt;
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!IsOwnFolder(folder_)) return std::nullopt;
    std::string name =
        (folder_ / (kPrefix + std::to_string(::getpid()) + "-XXXXXX" + level::kFileExtension))
            .native();
    const int fd = ::mkstemps(name.data(), static_cast<int>(std::strlen(level::kFileExtension)));
    if (fd < 0) return std::nullopt;
    ::close(fd);
    if (level::WriteLevel(name, level)) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    // One list for every copy, as small as the words tried: a list that cannot be written only
    // leaves the shipped meaning on show.
    packmaker::KeepMeaning(name, level.word, meaning);
    return name;
}

void TryOutCopies::NoteGame(const std::filesystem::path& copy, pid_t game) {
    std::ofstream(copy.native() + kGameRecord) << game << ' ' << StartTimeOf(game) << '\n';
}

void TryOutCopies::Remove(const std::filesystem::path& copy) {
    std::error_code error;
    std::filesystem::remove(copy, error);
    std::filesystem::remove(copy.native() + kGameRecord, error);
}

void TryOutCopies::RemoveEnded() {
    if (folder_.empty() || !IsOwnFolder(folder_)) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().native();
        if (name.rfind(kPrefix, 0) != 0 || !level::HasLevelExtension(it->path())) continue;
        const std::filesystem::path record = it->path().native() + kGameRecord;
        // Without a record the game never started, or its editor is about to note it.
        const bool playing = std::filesystem::exists(record, error) ? GameStillPlays(record)
                                                                    : IsRunning(WriterOf(name));
        if (!playing) Remove(it->path());
    }
}

}  // namespace editor
