// {"format": 1, "won": [{"level": PATH, "fingerprint": HEX}, ...]}. A path that is not UTF-8 is
// kept as "levelBytes", in base 64, so that it comes back byte for byte.
#include "game/shell/progress_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

namespace shell {

namespace {

constexpr int kFormat = 1;
const QString kFormatKey = QStringLiteral("format");
const QString kWonKey = QStringLiteral("won");
const QString kLevelKey = QStringLiteral("level");
const QString kLevelBytesKey = QStringLiteral("levelBytes");
const QString kFingerprintKey = QStringLiteral("fingerprint");

QJsonObject Entry(const session::Win& win) {
    const QByteArray bytes = QByteArray::fromStdString(win.path);
    const QString text = QString::fromUtf8(bytes);
    QJsonObject entry;
    if (text.toUtf8() == bytes) {
        entry[kLevelKey] = text;
    } else {
        entry[kLevelBytesKey] = QString::fromLatin1(bytes.toBase64());
    }
    entry[kFingerprintKey] = QString::fromStdString(win.fingerprint);
    return entry;
}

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

}  // namespace

ProgressFile::ProgressFile()
    : ProgressFile(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                       .filePath(QStringLiteral("plinkard/progress.json"))) {}

ProgressFile::ProgressFile(QString path) : path_(std::move(path)) {}

std::optional<std::vector<session::Win>> ProgressFile::Load() {
    QFile file(path_);
    if (!file.exists()) return std::vector<session::Win>{};
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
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

bool ProgressFile::Save(const std::vector<session::Win>& wins) {
    QJsonArray won;
    for (const session::Win& win : wins) won.append(Entry(win));
    QJsonObject root;
    root[kFormatKey] = kFormat;
    root[kWonKey] = won;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QJsonDocument(root).toJson());
    return file.commit();
}

std::string ProgressFile::Where() const { return QFile::encodeName(path_).toStdString(); }

}  // namespace shell
