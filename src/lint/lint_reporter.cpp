#include "lint/lint_reporter.h"

#include <cstdint>
#include <string>

#include "lint/board_suggestion.h"
#include "lint/file_hint_warnings.h"
#include "lint/keyword_suggestion.h"
#include "lint/lint_message.h"

namespace zovida {

void LintReporter::report(const Report& report) {
  if (report.kind != ReportKind::kBoardNotFound || hostBoards_ == nullptr) {
    add(diagnosticOf(report));
    return;
  }
  Diagnostic diagnostic = diagnosticOf(report);
  if (const auto suggestion = suggestBoardName(report.value, *hostBoards_)) {
    addBoardSuggestion(*suggestion, diagnostic);
  }
  add(diagnostic);
  if (!warnings_.fileHints) return;
  if (const auto board = hostBoardFromUtf8(report.value, *hostBoards_)) {
    add(utf8BoardNameWarning(report, *board));
  }
}

void LintReporter::warn(Warning warning, std::int64_t lastLineNumber,
                        std::string_view lastRawLine) {
  add(diagnosticOf(warning, lastLineNumber, lastRawLine));
}

void LintReporter::lineWithoutKeyword(std::int64_t lineNumber, std::string_view rawLine,
                                      std::string_view normalizedLine) {
  if (!warnings_.keywords) return;
  if (const auto diagnostic = misspeltKeyword(lineNumber, rawLine, normalizedLine)) {
    add(*diagnostic);
  }
}

void LintReporter::add(const Diagnostic& diagnostic) {
  format_.add(file_, diagnostic);
  ++found_;
}

}  // namespace zovida
