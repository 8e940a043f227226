// plinkard --report and --due [--child NAME]: every try as CSV, or the words due today, on
// standard output, for scripts and teachers, with no window and no display.
#pragma once

#include <QString>
#include <ctime>
#include <ostream>

namespace shell {

// The switches, as --help lists them.
inline constexpr char kReportSwitch[] = "report";
inline constexpr char kDueSwitch[] = "due";
inline constexpr char kChildOption[] = "child";

// Writes the record in folder as CSV to out: 0 when written; 2 for a child it does not know;
// 1 when there is no record to read. Messages go to err.
int WriteReport(int argc, char** argv, const QString& folder, std::ostream& out, std::ostream& err);

// Writes the words due on now's local day for the child (the first child without --child) to
// out, one a line, oldest due first: 0 when written; 2 for a child it does not know; 1 when
// there is no record to read.
int WriteDue(int argc, char** argv, const QString& folder, std::time_t now, std::ostream& out,
             std::ostream& err);

}  // namespace shell
