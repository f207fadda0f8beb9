// Test support for the driver: one whole run of the checker on an in-memory folder, its screens
// as text, and the screens at the end of a run; and the real checker (ZOVIDA_BINARY) started in
// a real temporary folder (files/files_test_support.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/ending_request.h"
#include "base/run_ended.h"
#include "driver/exit_code.h"
#include "driver/run.h"
#include "files/files_test_support.h"
#include "files/memory_file_system.h"
#include "hostcfg/hostcfg_test_support.h"
#include "keys/memory_keyboard.h"
#include "report/report_test_support.h"
#include "screen/headless.h"
#include "screen/screen_test_support.h"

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
  std::int64_t errorCount = 0;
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
    const RunEnded ended = run.execute();
    outcome.ending = ended.ending;
    outcome.endMessage = ended.message;
    outcome.exitCode = checkerExitCode(ended);
    outcome.errorCount = run.errorCount();
    outcome.hostBoards = run.hostBoards();
  }
  display.runEnded(screen);
  outcome.snapshots = display.snapshots();
  outcome.cursors = display.cursors;
  outcome.cursor = screen.cursor();
  return outcome;
}

// The screen at the end of a run whose last line was lastLine: below it the warning (if any)
// and the summary line.
inline std::string endScreen(std::int64_t lastLine, const std::vector<std::string>& rows) {
  std::vector<std::string> all = headerRows(lastLine);
  all.insert(all.end(), rows.begin(), rows.end());
  return screenOf(all);
}

// Runs the checker with arguments in folder, keys on standard input (run_test_support_binary.cpp,
// built into the test program only, which knows where the checker is; the fuzz harnesses use the
// in-process runs of this header and have no checker to start).
ProgramOutcome runBinary(const std::filesystem::path& folder, std::vector<std::string> arguments,
                         std::string keys = "", bool unprivileged = false);

}  // namespace zovida::harness
