// ScreenReporter: every report as its framed block of exact screen lines, closed by
// finishErrorReport, which draws the closing separator line, counts the report and asks
// Continue or Stop on row 23. A duplicate area number is one framed report per earlier twin.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "report/report.h"
#include "screen/console.h"

namespace zovida {

// 79 characters of code 196 (the box-drawing horizontal line), not 80.
inline const std::string kSeparatorLine(79, '\xC4');

inline constexpr int kPromptRow = 23;
inline constexpr int kFirstCleanRow = 5;
inline constexpr int kCleanWidth = 79;

class ScreenReporter : public Reporter {
 public:
  // savedCursor: the place after the reading notice, where Continue puts the cursor back; it is
  // recorded by the run after the reporter is made, so it is held by reference. continued: run
  // each time Continue is answered after a wait (not with a key typed before the prompt), before
  // the check goes on.
  ScreenReporter(Console& console, const Cursor& savedCursor,
                 std::function<void()> continued = {})
      : console_(console), savedCursor_(savedCursor), continued_(std::move(continued)) {}
  void report(const Report& report) override;
  void warn(Warning warning, std::int64_t lastLineNumber, std::string_view lastRawLine) override;

  // The error count: the reports closed so far.
  std::int64_t errorCount() const { return errorCount_; }

 private:
  // Closes a report: the separator line, the count, the prompt. Returns on Continue with the
  // cursor at the saved cursor position; on any other answer prints "S" and ends the run
  // (Ending::kStopped).
  void finishErrorReport();

  Console& console_;
  const Cursor& savedCursor_;
  std::function<void()> continued_;
  std::int64_t errorCount_ = 0;
};

}  // namespace zovida
