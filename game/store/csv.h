// Tries as CSV: the header and quoting spreadsheets and scripts read.
#pragma once

#include <ostream>
#include <vector>

#include "game/store/store.h"

namespace store {

// One line per try after the header line, each ended by a line feed, as scripts read them.
void WriteCsv(std::ostream& out, const std::vector<TryRow>& rows);

}  // namespace store
