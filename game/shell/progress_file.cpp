// {"format": 1, "won": [{"level": PATH, "fingerprint": HEX}, ...]}. A path that is not UTF-8 is
// kept as "levelBytes", in base 64, so that it comes back byte for byte.
#include "game/shell/progress_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <variant>

#include "common/file_names.h"
#include "level/safe_file.h"

namespace shell {

namespace {

constexpr int kFormat = 1;
// Far more than the wins of every level there is; a larger file is not one we wrote.
constexpr std::uintmax_t kLargestFile = 8 * 1024 * 1024;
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

}  // namespace

std::optional<std::vector<session::Win>> ReadProgressFile(const QString& path) {
    const std::variant<std::string, level::FileProblem> read =
        level::ReadWholeFile(common::PathOf(path), {0, kLargestFile, true});
    if (const auto* problem = std::get_if<level::FileProblem>(&read)) {
        if (*problem == level::FileProblem::Missing) return std::vector<session::Win>{};
        return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromStdString(std::get<std::string>(read));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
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
