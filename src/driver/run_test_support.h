// Test support: one whole run of the checker on an in-memory folder, its screens as text, and
// CONFIG.CTL images built from board names.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/ending_request.h"
#include "base/run_ended.h"
#include "driver/exit_code.h"
#include "driver/run.h"
#include "files/memory_file_system.h"
#include "hostcfg/hostcfg_test_support.h"
#include "keys/memory_keyboard.h"
#include "screen/headless.h"

namespace zovida::harness {

// The first two rows of every run's screen with a CONFIG.CTL of version 2.3.
inline constexpr std::string_view kBanner = "ZOVIDA 0.4";
inline constexpr std::string_view kVersionLine =
    "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.";

struct RunOutcome {
  int exitCode = -1;
  Ending ending = Ending::kDone;
  std::string endMessage;  // RunEnded::message
  // A snapshot at every key wait (a prompt) and the final screen last.
  std::vector<std::string> snapshots;
  // The cursor at each snapshot.
  std::vector<Cursor> cursors;
  Cursor cursor;
  long errorCount = 0;
  HostBoardList hostBoards;
  const std::string& finalScreen() const { return snapshots.back(); }
};

// Snapshots with the cursor of each.
class CursorSnapshotDisplay : public SnapshotDisplay {
 public:
  void beforeKeyWait(const Screen& screen) override {
    cursors.push_back(screen.cursor());
    SnapshotDisplay::beforeKeyWait(screen);
  }
  void runEnded(const Screen& screen) override {
    cursors.push_back(screen.cursor());
    SnapshotDisplay::runEnded(screen);
  }
  std::vector<Cursor> cursors;
};

// Runs the checker in folder. typedAhead keys wait from the start (any poll takes them);
// promptKeys are given only when a prompt waits.
inline RunOutcome runChecker(const FileSystem& folder, std::string commandLine = "",
                             std::string_view typedAhead = {}, std::string_view promptKeys = {}) {
  clearEndingRequest();
  MemoryKeyboard keyboard(typedAhead, promptKeys);
  CursorSnapshotDisplay display;
  Screen screen;
  Console console(screen, keyboard, display);
  RunOutcome outcome;
  {
    Run run(console, folder, std::move(commandLine));
    try {
      run.execute();
    } catch (const RunEnded& ended) {
      outcome.ending = ended.ending;
      outcome.endMessage = ended.message;
      outcome.exitCode = checkerExitCode(ended);
    }
    outcome.errorCount = run.errorCount();
    outcome.hostBoards = run.hostBoards();
  }
  display.runEnded(screen);
  outcome.snapshots = display.snapshots();
  outcome.cursors = display.cursors;
  outcome.cursor = screen.cursor();
  return outcome;
}

// A whole screen: the given rows from the top (UTF-8, trailing blanks dropped), the rest blank.
inline std::string screenOf(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text.append(row, 0, row.find_last_not_of(' ') + 1);
    text += '\n';
  }
  for (auto count = rows.size(); count < static_cast<std::size_t>(kScreenRows); ++count) {
    text += '\n';
  }
  return text;
}

inline std::string screenOf(std::initializer_list<std::string_view> rows) {
  return screenOf(std::vector<std::string>(rows.begin(), rows.end()));
}

// A folder with a CONFIG.CTL of the given boards and a zib.ctl of the given bytes.
inline MemoryFileSystem boardFolder(std::string_view controlFile,
                                    std::initializer_list<std::string_view> boards = {"General"}) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", configCtlWithBoards(boards));
  folder.addFile("zib.ctl", std::string(controlFile));
  return folder;
}

// The separator line as it shows on screen.
inline const std::string kSeparatorGlyphs = [] {
  std::string line;
  for (int i = 0; i < 79; ++i) line += "─";
  return line;
}();

}  // namespace zovida::harness
