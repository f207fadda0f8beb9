// LintReporter: the Reporter of a lint run. Every report and warning becomes a Diagnostic for
// the format, in the order the checks raise them; nothing is shown on the screen model and no
// prompt is asked, so the run goes on to the end. The end-of-run warnings are placed at the last
// line read, where the imbalance is known. A board name not found names the host's board it most
// likely meant (lint/board_suggestion.h), once the host board list is known.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "hostcfg/host_board_list.h"
#include "lint/diagnostic.h"
#include "report/report.h"

namespace zovida {

class LintReporter : public Reporter {
 public:
  LintReporter(LintedFile file, DiagnosticFormat& format, LintWarnings warnings = {})
      : file_(std::move(file)), format_(format), warnings_(warnings) {}

  // REQUIRES: hostBoards outlives the reports.
  void useHostBoards(const HostBoardList& hostBoards) { hostBoards_ = &hostBoards; }

  void report(const Report& report) override;
  void warn(Warning warning, std::int64_t lastLineNumber, std::string_view lastRawLine) override;
  void lineWithoutKeyword(std::int64_t lineNumber, std::string_view rawLine,
                          std::string_view normalizedLine) override;
  // Hands a warning of the lint's own to the format, and counts it.
  void add(const Diagnostic& diagnostic);

  const LintWarnings& warnings() const { return warnings_; }
  std::int64_t found() const { return found_; }

 private:
  LintedFile file_;
  DiagnosticFormat& format_;
  LintWarnings warnings_;
  const HostBoardList* hostBoards_ = nullptr;
  std::int64_t found_ = 0;
};

}  // namespace zovida
