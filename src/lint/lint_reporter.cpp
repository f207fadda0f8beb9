#include "lint/lint_reporter.h"

#include "lint/lint_message.h"

namespace zovida {

void LintReporter::report(const Report& report) {
  format_.add(file_, diagnosticOf(report));
  ++found_;
}

void LintReporter::warn(Warning warning, long lastLineNumber, std::string_view lastRawLine) {
  format_.add(file_, diagnosticOf(warning, lastLineNumber, lastRawLine));
  ++found_;
}

}  // namespace zovida
