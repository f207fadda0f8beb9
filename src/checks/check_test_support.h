// Test support for the keyword checks: the screens of a run of zib.ctl in a boardFolder (one
// board), built from the rows that a report or the end of run adds below the reading notice.
#pragma once

#include <string>
#include <vector>

#include "driver/run_test_support.h"

namespace zovida::harness {

// Rows 1 to 4: banner, host board list, reading notice with the counter at lineNumber.
inline std::vector<std::string> headerRows(long lineNumber) {
  return {"ZOVIDA 0.4",
          "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
          " 1 message areas found.", "= Reading ZIB.CTL... " + std::to_string(lineNumber)};
}

// The screen while the prompt waits: body between the two separator lines from row 5 down. After
// Stop, row 23 also shows the "S" printed as the answer.
inline std::string promptScreen(long lineNumber, const std::vector<std::string>& body,
                                const std::string& answer = "") {
  std::vector<std::string> rows = headerRows(lineNumber);
  rows.push_back(kSeparatorGlyphs);
  rows.insert(rows.end(), body.begin(), body.end());
  rows.push_back(kSeparatorGlyphs);
  rows.resize(22);
  rows.push_back("<C>ontinue, <S>top? " + answer);
  return screenOf(rows);
}

// The screen at the end of a run whose last line was lastLine: below it the warning (if any)
// and the summary line.
inline std::string endScreen(long lastLine, const std::vector<std::string>& rows) {
  std::vector<std::string> all = headerRows(lastLine);
  all.insert(all.end(), rows.begin(), rows.end());
  return screenOf(all);
}

// The summary line after the given number of reports.
inline std::string summaryLine(std::size_t errors) {
  return errors == 0 ? "Done." : std::to_string(errors) + " errors found.";
}

// Joins lines into a control file, each ended by CR LF.
inline std::string controlFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace zovida::harness
