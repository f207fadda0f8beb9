#include "checks/restrict.h"

#include "checks/line_report.h"
#include "driver/run.h"

namespace zovida {
namespace {

// The report comes first: after Continue the depth is corrected, after Stop it no longer
// matters.
void reportBlockError(Run& run, ReportKind kind) {
  run.reporter().report(lineReport(run, kind, keywordColumn(run)));
}

}  // namespace

void checkRestrictLine(Run& run) {
  if (run.restrictDepth > 0) {
    reportBlockError(run, ReportKind::kRestrictInsideBlock);
    run.restrictDepth = 0;
  }
  ++run.restrictDepth;
}

// Strictly below zero: a first surplus ENDRESTRICT is left to the end-of-run warning.
void checkEndRestrictLine(Run& run) {
  if (run.restrictDepth < 0) {
    reportBlockError(run, ReportKind::kEndRestrictWithoutBlock);
    run.restrictDepth = 1;
  }
  --run.restrictDepth;
}

}  // namespace zovida
