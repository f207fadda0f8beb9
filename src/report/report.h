// Report: one problem found in the control file, as a value. A check fills in the kind and the
// fields its texts need and hands it to a Reporter; the reporter decides how it is shown (the
// framed screen report with its prompt, or a diagnostic line). No check prints to the screen.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zovida {

enum class ReportKind {
  // RESTRICT nesting.
  kRestrictInsideBlock,      // a RESTRICT line inside an open block
  kEndRestrictWithoutBlock,  // an ENDRESTRICT line while the depth is below zero
  // Identity and path keywords.
  kSysIdTooLong,         // column: the first character beyond the limit
  kTempDirWithoutValue,  // TEMPDIR with no parameter value
  kPathNotFound,         // label and value: what was searched for
  // MSGAREA lines.
  kMissingAreaNumber,
  kDuplicateAreaNumber,  // value: the area number; earlierLine and moreEarlierLines: its twins
  kLongMessageTag,       // column: the caret's place, under the 13th character of the tag
  kUnquotedMessageBase,
  kBoardNotFound,  // value: the board name
  kSurplusText,
  kLongBoardName,  // count: the length of the trimmed board name
};

// Views into the run's current line and values: valid only during the report() call.
struct Report {
  ReportKind kind;
  std::int64_t lineNumber = 0;
  std::string_view rawLine;
  std::string_view label;
  std::string_view value;
  std::int64_t earlierLine = 0;
  std::int64_t count = 0;
  // 1-based column in the raw line of the character or field concerned.
  std::int64_t column = 1;
  // The earlier lines after earlierLine that held a twin, in line order. One report names them
  // all, so a line repeating a number held n times costs one report, not n.
  std::span<const std::int64_t> moreEarlierLines = {};

  std::int64_t earlierLineCount() const {
    return earlierLine == 0 ? 0 : 1 + static_cast<std::int64_t>(moreEarlierLines.size());
  }
};

// The two end-of-run warnings: not reports, not counted, never prompted.
enum class Warning {
  kRestrictWithoutEnd,
  kEndRestrictWithoutRestrict,
};

class Reporter {
 public:
  virtual ~Reporter() = default;
  // Shows one problem. Returns when the check is to go on; may end the run (throws RunEnded).
  virtual void report(const Report& report) = 0;
  // Shows an end-of-run warning, placed at the last line read (its number and raw line).
  virtual void warn(Warning warning, std::int64_t lastLineNumber, std::string_view lastRawLine) = 0;
  // A line, neither empty nor a comment, that no keyword test matched. The checker says
  // nothing about such lines, since the door knows keywords the checker does not test.
  virtual void lineWithoutKeyword(std::int64_t /*lineNumber*/, std::string_view /*rawLine*/,
                                  std::string_view /*normalizedLine*/) {}
};

}  // namespace zovida
