// The import of a pack archive as both programs offer it, with its failures in Chinese.
#include "common/pack_file.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <variant>

#include "common/file_names.h"
#include "common/system_error_text.h"
#include "common/user_levels.h"
#include "level/level_pack.h"

namespace common {

namespace {

// The pack folder's first entry from level::LevelsIn, as a QString. If it lists no levels, the
// result is an empty string, which callers read as "nothing to open".
QString FirstLevel(const std::filesystem::path& folder) {
    const std::vector<std::filesystem::path> levels = level::LevelsIn(folder);
    return levels.empty() ? QString() : NameOf(levels.front());
}

}  // namespace

// Only the end of the path is compared, ignoring case, so an upper- or mixed-case extension counts
// too. The file's contents are not looked at here.
bool IsPackArchive(const QString& path) {
    return path.endsWith(QString::fromLatin1(packmaker::kPackArchiveExtension),
                         Qt::CaseInsensitive);
}

QString ImportFailureText(const packmaker::ImportFailure& failure, const QString& file) {
    using Kind = packmaker::ImportFailure::Kind;
    // Each sentence shows only the archive's own file name, never its folder.
    const QString shown = QFileInfo(file).fileName();
    const QString name = QString::fromUtf8(failure.name);
    // NotAPack and TooLarge add the offending name in brackets only when the failure carries one.
    // Exists names the pack rather than the archive file.
    switch (failure.kind) {
        case Kind::NotAnArchive:
            return QStringLiteral("“%1”不是关卡包文件，或者已经损坏了。").arg(shown);
        case Kind::NotAPack:
            return QStringLiteral("“%1”里有关卡包不该有的东西%2，没有导入。")
                .arg(shown, name.isEmpty() ? QString() : QStringLiteral("（%1）").arg(name));
        case Kind::UnsafeName:
            return QStringLiteral("“%1”里有一个名字会跑到关卡文件夹外面（%2），为了安全没有导入。")
                .arg(shown, name);
        case Kind::Link:
            return QStringLiteral("“%1”里有链接或特殊文件（%2），为了安全没有导入。")
                .arg(shown, name);
        case Kind::TooLarge:
            return QStringLiteral("“%1”里的文件太大或太多了%2，不像关卡包，没有导入。")
                .arg(shown, name.isEmpty() ? QString() : QStringLiteral("（%1）").arg(name));
        case Kind::Exists:
            return QStringLiteral("已经有一个叫“%1”的关卡包了，没有再导入，原来的保持不变。")
                .arg(name);
        case Kind::WriteFailed:
            return QStringLiteral("没能把“%1”放进关卡文件夹：%2。")
                .arg(shown, SystemErrorText(failure.error));
    }
    // Reached only for a kind the switch has no case for; the bare file name is then the whole
    // text.
    return shown;
}

QString OpenPackArchive(const QString& file, QWidget* parent) {
    const std::filesystem::path levels = PathOf(UserLevelFolder());
    const auto imported = packmaker::ImportPack(PathOf(file), levels);
    // Success gives the new pack's folder, and its first level is what the caller opens.
    if (const auto* folder = std::get_if<std::filesystem::path>(&imported)) {
        return FirstLevel(*folder);
    }
    const auto& failure = std::get<packmaker::ImportFailure>(imported);
    QMessageBox::warning(parent, QStringLiteral("导入关卡包"), ImportFailureText(failure, file));
    // Only Exists goes on after the warning. It gives the first level of the pack already there
    // under that name, so the caller still opens something. Every other failure gives an empty
    // string.
    if (failure.kind != packmaker::ImportFailure::Kind::Exists) return QString();
    return FirstLevel(levels / PathOf(QString::fromUtf8(failure.name)));
}

}  // namespace common
