#include "checks/line_report.h"

#include "base/text.h"

namespace zovida {

long rawColumnOf(const Line& line, std::size_t normalizedIndex) {
  const std::size_t leadingBlanks = line.raw().size() - trimLeadingBlanks(line.raw()).size();
  return static_cast<long>(leadingBlanks + normalizedIndex) + 1;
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
