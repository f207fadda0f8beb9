// The lint's words: one-line messages and fixed kind names for reports and warnings, built from
// the system's own report texts (report_text). Where the screen report has a line of its own
// that states the problem, that line is the message; where it has only a headline and an
// explanation, the message is the headline, ": " and the explanation joined into one line.
#pragma once

#include <cstdint>
#include <string_view>

#include "lint/diagnostic.h"
#include "report/report.h"

namespace zovida {

// The fixed names of the kinds, such as "board-not-found" and "restrict-left-open".
std::string_view kindName(ReportKind kind);
std::string_view kindName(Warning warning);

Diagnostic diagnosticOf(const Report& report);

// A warning of the end of run, placed at line (the last line of the file) whose text is rawLine.
Diagnostic diagnosticOf(Warning warning, std::int64_t line, std::string_view rawLine);

}  // namespace zovida
