#include "checks/restrict.h"

#include "checks/line_report.h"

namespace zovida {
namespace {

// The report comes first: after Continue the depth is corrected, after Stop it no longer
// matters.
void reportBlockError(CheckContext& context, const Line& line, ReportKind kind) {
  context.reporter.report(lineReport(line, kind, keywordColumn(line)));
}

}  // namespace

void checkRestrictLine(CheckContext& context, const Line& line) {
  if (context.restrictDepth > 0) {
    reportBlockError(context, line, ReportKind::kRestrictInsideBlock);
    context.restrictDepth = 0;
  }
  ++context.restrictDepth;
}

// Strictly below zero: a first surplus ENDRESTRICT is left to the end-of-run warning.
void checkEndRestrictLine(CheckContext& context, const Line& line) {
  if (context.restrictDepth < 0) {
    reportBlockError(context, line, ReportKind::kEndRestrictWithoutBlock);
    context.restrictDepth = 1;
  }
  --context.restrictDepth;
}

void warnUnbalancedBlocks(CheckContext& context, const Line& lastLine) {
  if (context.restrictDepth > 0) {
    context.reporter.warn(Warning::kRestrictWithoutEnd, lastLine.number, lastLine.raw());
  }
  if (context.restrictDepth < 0) {
    context.reporter.warn(Warning::kEndRestrictWithoutRestrict, lastLine.number, lastLine.raw());
  }
}

}  // namespace zovida
