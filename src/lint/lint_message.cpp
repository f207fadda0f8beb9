#include "lint/lint_message.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "report/report_text.h"
#include "screen/number_item.h"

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

// before, value in double quotes, then after, made in one piece: a value as long as a line is
// copied once, not once per concatenation.
std::string quotedBetween(std::string_view before, std::string_view value, std::string_view after) {
  std::string message;
  message.reserve(before.size() + value.size() + after.size() + 2);
  message.append(before).append(1, '"').append(value).append(1, '"').append(after);
  return message;
}

std::vector<std::int64_t> namedEarlierLines(const Report& r) {
  std::vector<std::int64_t> lines;
  if (r.earlierLine == 0) return lines;
  lines.push_back(r.earlierLine);
  for (std::int64_t line :
       r.moreEarlierLines.first(std::min(r.moreEarlierLines.size(), kNamedEarlierLines - 1))) {
    lines.push_back(line);
  }
  return lines;
}

// "line 3", "lines 3 and 8", "lines 3, 8 and 9", or "lines 1, 2, 3, 4, 5 and 7 more".
std::string earlierLinesText(const std::vector<std::int64_t>& named, std::int64_t count) {
  if (count == 1) return "line " + std::to_string(named.front());
  std::string text = "lines ";
  const auto more = count - static_cast<std::int64_t>(named.size());
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (i > 0) text += i + 1 == named.size() && more == 0 ? " and " : ", ";
    text += std::to_string(named[i]);
  }
  if (more > 0) text += " and " + std::to_string(more) + " more";
  return text;
}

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
      return quotedBetween(r.label, r.value, text::kIsNotFound);
    case ReportKind::kMissingAreaNumber:
      // The screen shows the headline alone; the lint names what is missing.
      return std::string(text::kParameterError) + ": missing area number";
    case ReportKind::kDuplicateAreaNumber:
      return std::string(text::kAreaNumberDuplicate) + std::string(r.value) + " (also on " +
             earlierLinesText(namedEarlierLines(r), r.earlierLineCount()) + ")";
    case ReportKind::kLongMessageTag:
    case ReportKind::kUnquotedMessageBase:
    case ReportKind::kSurplusText:
      return headedExplanation(text::kParameterError, r.kind);
    case ReportKind::kBoardNotFound:
      return quotedBetween(trimLeadingBlanks(text::kMessageBoard), r.value, text::kNotFoundInHost);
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
  return Diagnostic{Severity::kError,
                    report.lineNumber,
                    report.column,
                    kindName(report.kind),
                    messageOf(report),
                    report.rawLine,
                    namedEarlierLines(report),
                    report.earlierLineCount(),
                    {},
                    {},
                    {}};
}

Diagnostic diagnosticOf(Warning warning, std::int64_t line, std::string_view rawLine) {
  return Diagnostic{Severity::kWarning,
                    line,
                    1,
                    kindName(warning),
                    std::string(report_text::warningText(warning)),
                    rawLine,
                    {},
                    0,
                    {},
                    {},
                    {}};
}

}  // namespace zovida
