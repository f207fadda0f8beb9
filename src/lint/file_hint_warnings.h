// The lint's warnings for mistakes of the whole file that the door reads without a word: LF
// line ends and a UTF-8 byte-order mark (run/file_hints.h), and a board name not found that is
// the UTF-8 form of a host board name. Each has its own kind; LintWarnings::fileHints turns them
// all off.
#pragma once

#include <string_view>

#include "lint/diagnostic.h"
#include "lint/lint_reporter.h"
#include "report/report.h"
#include "run/file_hints.h"
#include "run/line_loop.h"

namespace zovida {

inline constexpr std::string_view kLfLineEndKind = "lf-line-end";
inline constexpr std::string_view kByteOrderMarkKind = "byte-order-mark";
inline constexpr std::string_view kUtf8BoardNameKind = "utf8-board-name";

// The lint's line observer: shows each line read to FileHints and hands each finding to the
// reporter as it is made, before the line's own reports, so that diagnostics keep line order.
class FileHintWarnings : public LineObserver {
 public:
  explicit FileHintWarnings(LintReporter& reporter) : reporter_(reporter) {}
  void lineRead(const Line& line) override;

 private:
  LintReporter& reporter_;
  FileHints hints_;
};

// The warning for boardNotFound, whose board name is the UTF-8 form of hostBoard.
Diagnostic utf8BoardNameWarning(const Report& boardNotFound, std::string_view hostBoard);

}  // namespace zovida
