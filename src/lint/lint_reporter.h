// LintReporter: the Reporter of a lint run. Every report and warning becomes a Diagnostic for
// the format, in the order the checks raise them; nothing is shown on the screen model and no
// prompt is asked, so the run goes on to the end. The end-of-run warnings are placed at the last
// line read, where the imbalance is known.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "lint/diagnostic.h"
#include "report/report.h"

namespace zovida {

class LintReporter : public Reporter {
 public:
  // keywordWarnings: warn about first words close to a keyword (lines no keyword test matched).
  LintReporter(LintedFile file, DiagnosticFormat& format, bool keywordWarnings = true)
      : file_(std::move(file)), format_(format), keywordWarnings_(keywordWarnings) {}

  void report(const Report& report) override;
  void warn(Warning warning, std::int64_t lastLineNumber, std::string_view lastRawLine) override;
  void lineWithoutKeyword(std::int64_t lineNumber, std::string_view rawLine,
                          std::string_view normalizedLine) override;

  std::int64_t found() const { return found_; }

 private:
  LintedFile file_;
  DiagnosticFormat& format_;
  bool keywordWarnings_;
  std::int64_t found_ = 0;
};

}  // namespace zovida
