// Recovery copies: "editor-PID-TIME.json" holds the work, "editor-PID-TIME.lock" is locked with
// flock by its editor for as long as it runs; the kernel lets go of the lock however the process
// ends.
#include "editor/recovery_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <fstream>
#include <string>
#include <vector>

#include "common/file_names.h"

namespace editor {

namespace {

const std::string kCopyExtension = ".json";
const std::string kLockExtension = ".lock";

std::filesystem::path WithExtension(std::filesystem::path path, const std::string& extension) {
    return path.replace_extension(extension);
}

// A lock taken without waiting, or -1 when another process holds it.
int TryLock(const std::filesystem::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
                       {"written", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)}};
    if (work.file) {
        object["file"] =
            QString::fromLatin1(QByteArray::fromStdString(work.file->native()).toBase64());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<std::pair<Work, QDateTime>> Decoded(const std::filesystem::path& copy) {
    std::ifstream in(copy, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    const QByteArray codes = object["board"].toString().toLatin1();
    const QDateTime written = QDateTime::fromString(object["written"].toString(), Qt::ISODate);
    if (codes.size() != level::kCellCount || !written.isValid()) return std::nullopt;
    Work work;
    for (int c = 1; c <= level::kCellCount; ++c) {
        work.board[c] = CellFromCode(static_cast<std::uint8_t>(codes[c - 1]));
    }
    work.word = object["word"].toString();
    if (object.contains("file")) {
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
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::string stem = "editor-" + std::to_string(::getpid()) + "-" +
                             std::to_string(QDateTime::currentMSecsSinceEpoch());
    copy_ = folder_ / (stem + kCopyExtension);
    lock_ = folder_ / (stem + kLockExtension);
    lockFd_ = TryLock(lock_);
}

RecoveryCopy::~RecoveryCopy() {
    std::error_code error;
    std::filesystem::remove(lock_, error);
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString RecoveryCopy::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/plinkard/recovery");
}

bool RecoveryCopy::Write(const Work& work) {
    QSaveFile file(common::NameOf(copy_));
    return file.open(QIODevice::WriteOnly) && file.write(Encoded(work)) >= 0 && file.commit();
}

void RecoveryCopy::Remove() {
    std::error_code error;
    std::filesystem::remove(copy_, error);
}

std::unique_ptr<LeftWork> RecoveryCopy::NewestLeftWork() const {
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
            // Half a copy is no work to offer.
            std::filesystem::remove(entry, error);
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

}  // namespace editor
