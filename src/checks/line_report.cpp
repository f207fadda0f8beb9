#include "checks/line_report.h"

#include <cstdint>

#include "base/text.h"

namespace zovida {

std::int64_t rawColumnOf(const Line& line, std::size_t normalizedIndex) {
  const std::size_t leadingBlanks = line.raw().size() - trimLeadingBlanks(line.raw()).size();
  return static_cast<std::int64_t>(leadingBlanks + normalizedIndex) + 1;
}

Report lineReport(const Line& line, ReportKind kind, std::int64_t column) {
  Report report{};
  report.kind = kind;
  report.lineNumber = line.number;
  report.rawLine = line.raw();
  report.column = column;
  return report;
}

}  // namespace zovida
