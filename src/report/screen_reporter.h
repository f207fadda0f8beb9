// ScreenReporter: every report as its framed block of exact screen lines, closed by
// finishErrorReport, which draws the closing separator line, counts the report and asks
// Continue or Stop on row 23.
#pragma once

#include <string>

#include "report/report.h"

namespace zovida {

class Run;

// 79 characters of code 196 (the box-drawing horizontal line), not 80.
inline const std::string kSeparatorLine(79, '\xC4');

inline constexpr int kPromptRow = 23;
inline constexpr int kFirstCleanRow = 5;
inline constexpr int kCleanWidth = 79;

// Closes a report: the separator line, the count, the prompt. Returns on Continue with the
// cursor at the saved cursor position; on any other answer prints "S" and ends the run.
void finishErrorReport(Run& run);

class ScreenReporter : public Reporter {
 public:
  explicit ScreenReporter(Run& run) : run_(run) {}
  void report(const Report& report) override;
  void warn(Warning warning) override;

 private:
  Run& run_;
};

}  // namespace zovida
