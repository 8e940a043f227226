// {"format": 1, "won": [{"level": PATH, "fingerprint": HEX}, ...]}. A path that is not UTF-8 is
// kept as "levelBytes", in base 64, so that it comes back byte for byte.
#include "game/shell/progress_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>

namespace shell {

namespace {

constexpr int kFormat = 1;
// Far more than the wins of every level there is; a larger file is not one we wrote.
constexpr qint64 kLargestFile = 8 * 1024 * 1024;
const QString kFormatKey = QStringLiteral("format");
const QString kWonKey = QStringLiteral("won");
const QString kLevelKey = QStringLiteral("level");
const QString kLevelBytesKey = QStringLiteral("levelBytes");
const QString kFingerprintKey = QStringLiteral("fingerprint");

std::optional<session::Win> WinOf(const QJsonValue& value) {
    const QJsonObject entry = value.toObject();
    const QJsonValue level = entry.value(kLevelKey);
    const QJsonValue levelBytes = entry.value(kLevelBytesKey);
    const QJsonValue fingerprint = entry.value(kFingerprintKey);
    if (!fingerprint.isString() || level.isString() == levelBytes.isString()) return std::nullopt;
    const QByteArray path = level.isString()
                                ? level.toString().toUtf8()
                                : QByteArray::fromBase64(levelBytes.toString().toLatin1());
    return session::Win{path.toStdString(), fingerprint.toString().toStdString()};
}

// The file's bytes: without blocking on a pipe put in its place, and only from a regular file
// of a sensible size. An empty array with *missing set when there is no file.
std::optional<QByteArray> ReadSmallFile(const QString& path, bool* missing) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return *missing ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    }
    struct stat status {};
    QByteArray bytes;
    bool whole =
        ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestFile;
    if (whole) {
        bytes.resize(static_cast<qsizetype>(status.st_size));
        qsizetype done = 0;
        while (whole && done < bytes.size()) {
            const ssize_t got =
                ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (got < 0 && errno == EINTR) continue;
            whole = got > 0;
            done += got > 0 ? got : 0;
        }
    }
    ::close(fd);
    if (!whole) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::vector<session::Win>> ReadProgressFile(const QString& path) {
    bool missing = false;
    const std::optional<QByteArray> bytes = ReadSmallFile(path, &missing);
    if (!bytes) return std::nullopt;
    if (missing) return std::vector<session::Win>{};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject root = document.object();
    // A later game may keep more, or keep it otherwise: its file is left as it is.
    if (root.value(kFormatKey).toInt() != kFormat || !root.value(kWonKey).isArray()) {
        return std::nullopt;
    }
    std::vector<session::Win> wins;
    for (const QJsonValue& value : root.value(kWonKey).toArray()) {
        std::optional<session::Win> win = WinOf(value);
        if (!win) return std::nullopt;
        wins.push_back(std::move(*win));
    }
    return wins;
}

}  // namespace shell
