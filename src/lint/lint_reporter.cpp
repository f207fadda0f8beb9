#include "lint/lint_reporter.h"

#include "driver/run.h"
#include "lint/keyword_suggestion.h"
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

void LintReporter::lineWithoutKeyword(long lineNumber, std::string_view rawLine,
                                      std::string_view normalizedLine) {
  if (!keywordWarnings_) return;
  if (const auto diagnostic = misspeltKeyword(lineNumber, rawLine, normalizedLine)) {
    format_.add(file_, *diagnostic);
    ++found_;
  }
}

}  // namespace zovida
