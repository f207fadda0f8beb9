#include "checks/line_report.h"

namespace zovida {

long rawColumnOf(const Line& line, std::size_t normalizedIndex) {
  return static_cast<long>(line.indent() + normalizedIndex) + 1;
}

Report lineReport(const Line& line, ReportKind kind, long column) {
  Report report{};
  report.kind = kind;
  report.lineNumber = line.number;
  report.rawLine = line.raw();
  report.column = column;
  return report;
}

}  // namespace zovida
