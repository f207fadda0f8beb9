// LintReporter: the Reporter of a lint run. Every report and warning becomes a Diagnostic for
// the format, in the order the checks raise them; nothing is shown on the screen model and no
// prompt is asked, so the run goes on to the end. The end-of-run warnings are placed at the last
// line read, where the imbalance is known.
#pragma once

#include <string>
#include <string_view>

#include "lint/diagnostic.h"
#include "report/report.h"

namespace zovida {

class Run;

class LintReporter : public Reporter {
 public:
  // keywordWarnings: warn about first words close to a keyword (lines no keyword test matched).
  LintReporter(std::string_view file, DiagnosticFormat& format, bool keywordWarnings = true)
      : file_(file), format_(format), keywordWarnings_(keywordWarnings) {}

  // REQUIRES: called before the run starts; run outlives its use.
  void watch(const Run& run) { run_ = &run; }

  void report(const Report& report) override;
  void warn(Warning warning) override;
  void lineWithoutKeyword(long lineNumber, std::string_view rawLine,
                          std::string_view normalizedLine) override;

  long found() const { return found_; }

 private:
  std::string file_;
  DiagnosticFormat& format_;
  bool keywordWarnings_;
  const Run* run_ = nullptr;
  long found_ = 0;
};

}  // namespace zovida
