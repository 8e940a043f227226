// Recovery copies: "editor-PID-TIME-N.json" holds the work, "editor-PID-TIME-N.lock" is locked
// with flock by its editor for as long as it runs; the kernel lets go of the lock however the
// process ends. N tells apart two copies one process starts in the same millisecond, which would
// otherwise share a lock and hide each other's work.
#include "editor/recovery_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <string>
#include <variant>
#include <vector>

#include "common/file_names.h"
#include "common/level_problem.h"
#include "common/state_folders.h"
#include "level/safe_file.h"

namespace editor {

namespace {

const std::string kCopyExtension = ".json";
const std::string kLockExtension = ".lock";
// A copy holds a board, a word and a path: far less than this.
constexpr std::uintmax_t kMaxCopySize = 1 << 20;

std::filesystem::path WithExtension(std::filesystem::path path, const std::string& extension) {
    return path.replace_extension(extension);
}

// A lock taken without waiting, or -1 when another process holds it.
int TryLock(const std::filesystem::path& lock) {
    // A pipe or a link in the lock's place is never waited on nor followed.
    const int fd =
        ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray Encoded(const Work& work) {
    QByteArray codes;
    for (int c = 1; c <= level::kCellCount; ++c) codes.append(CellCode(work.board[c]));
    QJsonObject object{{"board", QString::fromLatin1(codes)},
                       {"word", work.word},
                       {"meaning", work.meaning.value_or(QString())},
                       {"written", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
    if (work.file) {
        object["path"] = common::StoredPath(*work.file);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<std::pair<Work, QDateTime>> Decoded(const std::filesystem::path& copy) {
    const std::variant<std::string, level::FileProblem> read =
        level::ReadWholeFile(copy, {.maxSize = kMaxCopySize, .followLink = false});
    const auto* bytes = std::get_if<std::string>(&read);
    if (!bytes) return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(*bytes)).object();
    const QByteArray codes = object["board"].toString().toLatin1();
    const QDateTime written = QDateTime::fromString(object["written"].toString(), Qt::ISODate);
    if (codes.size() != level::kCellCount || !written.isValid()) return std::nullopt;
    Work work;
    for (int c = 1; c <= level::kCellCount; ++c) {
        work.board[c] = CellFromCode(static_cast<std::uint8_t>(codes[c - 1]));
    }
    work.word = object["word"].toString();
    if (object.contains("meaning")) work.meaning = object["meaning"].toString();
    if (object.contains("path")) {
        work.file = common::PathFromStored(object["path"].toString());
    } else if (object.contains("file")) {
        // Earlier editors kept the path's bytes in base 64 under "file".
        work.file = QByteArray::fromBase64(object["file"].toString().toLatin1()).toStdString();
    }
    return std::pair{work, written};
}

}  // namespace

LeftWork::LeftWork(std::filesystem::path copy, std::filesystem::path lock, int lockFd, Work work,
                   QDateTime written)
    : copy_(std::move(copy)),
      lock_(std::move(lock)),
      lockFd_(lockFd),
      work_(std::move(work)),
      written_(std::move(written)) {}

LeftWork::~LeftWork() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

void LeftWork::Discard() {
    std::error_code error;
    std::filesystem::remove(copy_, error);
    std::filesystem::remove(lock_, error);
}

RecoveryCopy::RecoveryCopy(const QString& folder) : folder_(common::PathOf(folder)) {
    std::filesystem::create_directories(folder_, error_);
    if (!error_ && ::access(folder_.c_str(), W_OK | X_OK) != 0) {
        error_ = {errno, std::generic_category()};
    }
    static std::atomic<int> started{0};
    const std::string stem = "editor-" + std::to_string(::getpid()) + "-" +
                             std::to_string(QDateTime::currentMSecsSinceEpoch()) + "-" +
                             std::to_string(started++);
    copy_ = folder_ / (stem + kCopyExtension);
    lock_ = folder_ / (stem + kLockExtension);
    lockFd_ = TryLock(lock_);
}

RecoveryCopy::~RecoveryCopy() {
    std::error_code error;
    std::filesystem::remove(lock_, error);
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString RecoveryCopy::DefaultFolder() { return common::NameOf(common::DataFolder() / "recovery"); }

bool RecoveryCopy::Write(const Work& work) {
    const QByteArray bytes = Encoded(work);
    error_ = level::WriteFileAtomically(copy_, std::string_view(bytes.data(), bytes.size()),
                                        {.privateMode = true});
    return !error_;
}

void RecoveryCopy::Remove() {
    std::error_code error;
    std::filesystem::remove(copy_, error);
}

std::unique_ptr<LeftWork> RecoveryCopy::NewestLeftWork() {
    std::unique_ptr<LeftWork> newest;
    std::error_code error;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        entries.push_back(it->path());
    }
    for (const std::filesystem::path& entry : entries) {
        const bool isCopy = entry.extension() == kCopyExtension;
        const std::filesystem::path lock = WithExtension(entry, kLockExtension);
        if (!isCopy && entry.extension() != kLockExtension) continue;
        // A lock file with no copy beside it: its editor had nothing unsaved when it ended.
        if (!isCopy && std::filesystem::exists(WithExtension(entry, kCopyExtension), error)) {
            continue;
        }
        const int fd = TryLock(lock);
        if (fd < 0) continue;  // its editor still runs, or another has taken it up
        if (!isCopy) {
            std::filesystem::remove(lock, error);
            ::close(fd);
            continue;
        }
        std::optional<std::pair<Work, QDateTime>> left = Decoded(entry);
        if (!left) {
            // Not a copy we can read (a folder, a pipe, a link, a damaged file): it is no work to
            // offer, and it may still be someone's, so it is kept under another name.
            const auto aside = level::MoveAside(entry);
            if (const auto* moved = std::get_if<std::filesystem::path>(&aside)) {
                setAside_.push_back(*moved);
            }
            std::filesystem::remove(lock, error);
            ::close(fd);
            continue;
        }
        if (newest && newest->written() >= left->second) {
            ::close(fd);
            continue;
        }
        newest = std::make_unique<LeftWork>(entry, lock, fd, std::move(left->first),
                                            std::move(left->second));
    }
    return newest;
}

QString RecoveryProblemText(const RecoveryCopy& recovery) {
    if (!recovery.error()) return {};
    return QStringLiteral("注意：备份存不进 %1（%2），没保存的修改可能会丢失，请及时保存。")
        .arg(common::NameOf(recovery.folder()), common::WriteProblemText(recovery.error()));
}

QString SetAsideText(const RecoveryCopy& recovery) {
    if (recovery.setAside().empty()) return {};
    return QStringLiteral("注意：上次没保存的修改读不出来，已经原样留在 %1，没有删掉。")
        .arg(common::NameOf(recovery.setAside().back()));
}

}  // namespace editor
