// The texts that say why a file gave no level.
#include "common/level_problem.h"

#include <QDir>

namespace common {

QString LevelProblemText(level::ReadProblem problem, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QString why;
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

}  // namespace common
