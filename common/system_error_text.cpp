// The errors file work meets, each in the words a user understands.
#include "common/system_error_text.h"

#include <cerrno>

namespace common {

// Only the generic and system categories are matched against errno names, and on this POSIX
// platform both carry errno numbers. An error of any other category falls through to the numbered
// text, even when its value equals one listed here.
QString SystemErrorText(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
            // Both permission errors read the same to a user: 没有权限.
            case EACCES:
            case EPERM: return QStringLiteral("没有权限");
            case ENOSPC: return QStringLiteral("磁盘已经满了");
            case EDQUOT: return QStringLiteral("你能用的磁盘空间已经用完了");
            case EROFS: return QStringLiteral("这个磁盘只能读，不能写");
            case ENOENT: return QStringLiteral("找不到这个文件或文件夹");
            case ENOTDIR: return QStringLiteral("路径里有一个文件挡住了文件夹");
            case EISDIR: return QStringLiteral("这是一个文件夹");
            case EEXIST: return QStringLiteral("已经有同名的文件或文件夹");
            case ENAMETOOLONG: return QStringLiteral("名字太长了");
            case EIO: return QStringLiteral("读写磁盘时出错");
            case ELOOP: return QStringLiteral("链接太多层了");
            case ENOTEMPTY: return QStringLiteral("文件夹不是空的");
            case EXDEV: return QStringLiteral("不能跨磁盘移动");
            case EBUSY: return QStringLiteral("文件正在被使用");
            case EMFILE:
            case ENFILE: return QStringLiteral("同时打开的文件太多了");
            case ENOMEM: return QStringLiteral("内存不够");
            default: break;
        }
    }
    // Every code without a case here, EAGAIN for one, ends up as 系统错误 with the error's own number.
    return QStringLiteral("系统错误（编号 %1）").arg(error.value());
}

}  // namespace common
