// What every check's report takes from the current line: the line number, the raw line, and the
// column in the raw line of the field concerned. The normalized line is the raw line without its
// leading and trailing blanks, so an index into it maps onto the raw line by the number of
// leading blanks the raw line has.
#pragma once

#include <cstddef>
#include <cstdint>

#include "checks/line.h"
#include "report/report.h"

namespace zovida {

// The 1-based column in the raw line of the normalized line's character at normalizedIndex.
std::int64_t rawColumnOf(const Line& line, std::size_t normalizedIndex);

// The 1-based column in the raw line where the keyword (the normalized line) begins.
inline std::int64_t keywordColumn(const Line& line) { return rawColumnOf(line, 0); }

// A report of kind on line; the caller adds the fields its kind needs.
Report lineReport(const Line& line, ReportKind kind, std::int64_t column);

}  // namespace zovida
