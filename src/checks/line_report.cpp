#include "checks/line_report.h"

#include "driver/run.h"
#include "base/text.h"

namespace zovida {

long rawColumnOf(const Run& run, std::size_t normalizedIndex) {
  const std::size_t leadingBlanks = run.rawLine.size() - trimLeadingBlanks(run.rawLine).size();
  return static_cast<long>(leadingBlanks + normalizedIndex) + 1;
}

Report lineReport(const Run& run, ReportKind kind, long column) {
  Report report{};
  report.kind = kind;
  report.lineNumber = run.lineNumber;
  report.rawLine = run.rawLine;
  report.column = column;
  return report;
}

}  // namespace zovida
