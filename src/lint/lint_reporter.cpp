#include "lint/lint_reporter.h"

#include <cstdint>

#include "lint/keyword_suggestion.h"
#include "lint/lint_message.h"

namespace zovida {

void LintReporter::report(const Report& report) {
  format_.add(file_, diagnosticOf(report));
  ++found_;
}

void LintReporter::warn(Warning warning, std::int64_t lastLineNumber,
                        std::string_view lastRawLine) {
  format_.add(file_, diagnosticOf(warning, lastLineNumber, lastRawLine));
  ++found_;
}

void LintReporter::lineWithoutKeyword(std::int64_t lineNumber, std::string_view rawLine,
                                      std::string_view normalizedLine) {
  if (!keywordWarnings_) return;
  if (const auto diagnostic = misspeltKeyword(lineNumber, rawLine, normalizedLine)) {
    format_.add(file_, *diagnostic);
    ++found_;
  }
}

}  // namespace zovida
