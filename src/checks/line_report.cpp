#include "checks/line_report.h"

#include <cstdint>

namespace zovida {

std::int64_t rawColumnOf(const Line& line, std::size_t normalizedIndex) {
  return static_cast<std::int64_t>(line.indent() + normalizedIndex) + 1;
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
