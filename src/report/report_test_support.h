// Test support for the report layer: the separator line as it shows, the screen of a run up to
// its progress counter, the screen of a framed report at its prompt, and a bench that puts a
// ScreenReporter on such a screen, as the line loop would hand it a report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/run_ended.h"
#include "keys/memory_keyboard.h"
#include "report/screen_reporter.h"
#include "screen/headless.h"
#include "screen/screen_test_support.h"

namespace zovida::harness {

// The separator line as it shows on screen.
inline const std::string kSeparatorGlyphs = [] {
  std::string line;
  for (int i = 0; i < 79; ++i) line += "─";
  return line;
}();

// Rows 1 to 4 of a run with one host board: banner, host board list, reading notice with the
// counter at lineNumber.
inline std::vector<std::string> headerRows(std::int64_t lineNumber) {
  return {"ZOVIDA 0.4",
          "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
          " 1 message areas found.", "= Reading ZIB.CTL... " + std::to_string(lineNumber)};
}

// The screen while the prompt waits: body between the two separator lines from row 5 down. After
// Stop, row 23 also shows the "S" printed as the answer.
inline std::string promptScreen(std::int64_t lineNumber, const std::vector<std::string>& body,
                                const std::string& answer = "") {
  std::vector<std::string> rows = headerRows(lineNumber);
  rows.push_back(kSeparatorGlyphs);
  rows.insert(rows.end(), body.begin(), body.end());
  rows.push_back(kSeparatorGlyphs);
  rows.resize(22);
  rows.push_back("<C>ontinue, <S>top? " + answer);
  return screenOf(rows);
}

// A ScreenReporter on the screen of headerRows(lineNumber), the cursor right after the counter;
// promptKeys answer its prompts. A snapshot is taken at every prompt.
class ReporterBench {
 public:
  explicit ReporterBench(std::string_view promptKeys, std::int64_t lineNumber = 1)
      : keyboard_({}, promptKeys) {
    const std::vector<std::string> rows = headerRows(lineNumber);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
      console_.printText(rows[i]);
      console_.lineEnd();
    }
    console_.printText("= Reading ZIB.CTL...");
    savedCursor_ = console_.cursor();
    console_.printText(" " + std::to_string(lineNumber) + " ");
  }

  // Hands report to the reporter; returns how the run ended, if the reporter ended it.
  std::optional<Ending> report(const Report& report) {
    try {
      reporter_.report(report);
    } catch (const RunEnded& ended) {
      return ended.ending;
    }
    return std::nullopt;
  }

  ScreenReporter& reporter() { return reporter_; }
  const Screen& screen() const { return screen_; }
  const std::vector<std::string>& snapshots() const { return display_.snapshots(); }

 private:
  Screen screen_;
  MemoryKeyboard keyboard_;
  SnapshotDisplay display_;
  Console console_{screen_, keyboard_, display_};
  Cursor savedCursor_;
  ScreenReporter reporter_{console_, savedCursor_};
};

}  // namespace zovida::harness
