// A failure the system reports, said in Chinese for a teacher or parent rather than in the C
// library's English.
#pragma once

#include <QString>
#include <system_error>

namespace common {

// What went wrong, one short clause without a full stop: "没有权限", "磁盘已经满了"; the error's
// number for those a user meets too rarely to be worth a sentence.
QString SystemErrorText(const std::error_code& error);

}  // namespace common
