#include "lint/lint_reporter.h"

#include "driver/run.h"
#include "lint/lint_message.h"

namespace zovida {

void LintReporter::report(const Report& report) {
  format_.add(file_, diagnosticOf(report));
  ++found_;
}

void LintReporter::warn(Warning warning) {
  format_.add(file_, diagnosticOf(warning, run_->lineNumber, run_->rawLine));
  ++found_;
}

}  // namespace zovida
