// The texts that say why a file gave no level.
#include "common/level_problem.h"

#include <QDir>
#include <cerrno>

namespace common {

QString LevelProblemText(level::ReadProblem problem, const QString& path) {
    // The path is shown with the platform's separators and is only placed into each message
    // through %1.
    const QString shown = QDir::toNativeSeparators(path);
    QString why;
    // Each case builds the whole message; a value not listed here gives an empty string.
    switch (problem) {
        case level::ReadProblem::CannotOpen:
            why = QStringLiteral(
                      "打不开这个文件：\n%1\n\n它可能已经被移走或删掉了，"
                      "或者没有读它的权限。")
                      .arg(shown);
            break;
        case level::ReadProblem::NotAFile:
            why =
                QStringLiteral("这不是关卡文件，而是一个文件夹或者特殊的系统文件：\n%1").arg(shown);
            break;
        case level::ReadProblem::WrongSize:
            why = QStringLiteral(
                      "这个文件的大小不对，它不是关卡文件：\n%1\n\n"
                      "关卡文件的大小在 %2 到 %3 个字节之间。")
                      .arg(shown)
                      .arg(level::kMinFileSize)
                      .arg(level::kMaxFileSize);
            break;
        case level::ReadProblem::WordPastTheEnd:
            why = QStringLiteral(
                      "这个关卡文件不完整：里面记下的单词比文件剩下的部分还长，"
                      "可能只存了一半：\n%1")
                      .arg(shown);
            break;
        case level::ReadProblem::ReadFailed:
            why = QStringLiteral("读这个文件的时候出了错：\n%1\n\n请稍后再试一次，或者换一个文件。")
                      .arg(shown);
            break;
    }
    return why;
}

QString WriteProblemText(const std::error_code& error) {
    // EDQUOT has no std::errc name, so it is compared by its raw value; an exceeded quota, a full
    // disk and a file that is too large all give the same message.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error.value() == EDQUOT) {
        return QStringLiteral("磁盘已经满了");
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return QStringLiteral("没有写入的权限");
    }
    if (error == std::errc::is_a_directory) return QStringLiteral("那里有一个同名的文件夹");
    if (error == std::errc::no_such_file_or_directory) return QStringLiteral("文件夹不存在");
    // Any other error falls back to the system's own message, converted from the local 8-bit
    // encoding.
    return QStringLiteral("出了错（%1）").arg(QString::fromLocal8Bit(error.message()));
}

}  // namespace common
