// plinkard --report [--child NAME]: every try as CSV on standard output, for scripts and
// teachers, with no window and no display.
#pragma once

#include <QString>
#include <ostream>

namespace shell {

// The switches, as --help lists them.
inline constexpr char kReportSwitch[] = "report";
inline constexpr char kChildOption[] = "child";

// Writes the record in folder as CSV to out: 0 when written; 2 for a child it does not know;
// 1 when there is no record to read. Messages go to err.
int WriteReport(int argc, char** argv, const QString& folder, std::ostream& out, std::ostream& err);

}  // namespace shell
