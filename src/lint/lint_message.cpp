#include "lint/lint_message.h"

#include <string>

#include "screen/number_item.h"
#include "base/text.h"
#include "report/report_text.h"

namespace zovida {
namespace {

namespace text = report_text;

// The headline, ": " and the explanation lines of kind, each without its leading blank, joined
// by single blanks.
std::string headedExplanation(std::string_view headline, ReportKind kind) {
  std::string message(headline);
  message += ':';
  for (std::string_view line : text::explanation(kind)) {
    message += ' ';
    message += trimLeadingBlanks(line);
  }
  return message;
}

std::string quoted(std::string_view value) { return std::string("\"").append(value).append("\""); }

std::string messageOf(const Report& r) {
  switch (r.kind) {
    case ReportKind::kRestrictInsideBlock:
    case ReportKind::kEndRestrictWithoutBlock:
      return headedExplanation(text::kBlockError, r.kind);
    case ReportKind::kSysIdTooLong:
      return std::string(text::kSysIdTooLong);
    case ReportKind::kTempDirWithoutValue:
      return std::string(text::kTempDirWithoutValue);
    case ReportKind::kPathNotFound:
      return std::string(r.label) + quoted(r.value) + std::string(text::kIsNotFound);
    case ReportKind::kMissingAreaNumber:
      // The screen shows the headline alone; the lint names what is missing.
      return std::string(text::kParameterError) + ": missing area number";
    case ReportKind::kDuplicateAreaNumber:
      return std::string(text::kAreaNumberDuplicate) + std::string(r.value) + " (also on line " +
             std::to_string(r.earlierLine) + ")";
    case ReportKind::kLongMessageTag:
    case ReportKind::kUnquotedMessageBase:
    case ReportKind::kSurplusText:
      return headedExplanation(text::kParameterError, r.kind);
    case ReportKind::kBoardNotFound:
      return std::string(trimLeadingBlanks(text::kMessageBoard)) + quoted(r.value) +
             std::string(text::kNotFoundInHost);
    case ReportKind::kLongBoardName:
      return headedExplanation(text::kParameterError, r.kind) + std::string(text::kIs) +
             formatNumberItem(static_cast<double>(r.count)) + std::string(text::kCharacters);
  }
  return {};
}

}  // namespace

std::string_view kindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::kRestrictInsideBlock:
      return "restrict-inside-restrict";
    case ReportKind::kEndRestrictWithoutBlock:
      return "endrestrict-without-restrict";
    case ReportKind::kSysIdTooLong:
      return "sysid-too-long";
    case ReportKind::kTempDirWithoutValue:
      return "tempdir-without-value";
    case ReportKind::kPathNotFound:
      return "path-not-found";
    case ReportKind::kMissingAreaNumber:
      return "missing-area-number";
    case ReportKind::kDuplicateAreaNumber:
      return "duplicate-area-number";
    case ReportKind::kLongMessageTag:
      return "long-message-tag";
    case ReportKind::kUnquotedMessageBase:
      return "unquoted-message-base";
    case ReportKind::kBoardNotFound:
      return "board-not-found";
    case ReportKind::kSurplusText:
      return "surplus-text";
    case ReportKind::kLongBoardName:
      return "long-board-name";
  }
  return "";
}

std::string_view kindName(Warning warning) {
  return warning == Warning::kRestrictWithoutEnd ? "restrict-left-open" : "surplus-endrestrict";
}

Diagnostic diagnosticOf(const Report& report) {
  return Diagnostic{Severity::kError,      report.lineNumber, report.column,
                    kindName(report.kind), messageOf(report), std::string(report.rawLine)};
}

Diagnostic diagnosticOf(Warning warning, long line, std::string_view rawLine) {
  return Diagnostic{Severity::kWarning,
                    line,
                    1,
                    kindName(warning),
                    std::string(report_text::warningText(warning)),
                    std::string(rawLine)};
}

}  // namespace zovida
