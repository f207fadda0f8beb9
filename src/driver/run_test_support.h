// Test support for the driver: one whole run of the checker on an in-memory folder, its screens
// as text, the folders it runs in, and the screens at the end of a run; and the real programs
// (ZOVIDA_BINARY, ZOVIDA_LINT_BINARY) in a real temporary folder. Those are started directly
// (fork and exec, or CreateProcessW), so no shell stands between a test and the arguments; their
// standard input is a file of keys, their standard output a pipe or (POSIX hosts) a file of
// another kind that a test chooses. A watchdog ends a program that hangs, so a hang fails the
// test instead of stalling it. A run as another user (POSIX hosts only) starts a copy of the
// program in a folder of its own that every user can reach, since the build folder may be
// private.
#pragma once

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

// A folder with a CONFIG.CTL of the given boards and a zib.ctl of the given bytes.
inline MemoryFileSystem boardFolder(std::string_view controlFile,
                                    std::initializer_list<std::string_view> boards = {"General"}) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", configCtlWithBoards(boards));
  folder.addFile("zib.ctl", std::string(controlFile));
  return folder;
}

// The screen at the end of a run whose last line was lastLine: below it the warning (if any)
// and the summary line.
inline std::string endScreen(long lastLine, const std::vector<std::string>& rows) {
  std::vector<std::string> all = headerRows(lastLine);
  all.insert(all.end(), rows.begin(), rows.end());
  return screenOf(all);
}

// Joins lines into a control file, each ended by CR LF.
inline std::string controlFileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

struct ProgramOutcome {
  int exitCode = -1;  // -1 when the program did not exit by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string output;
  std::string errors;  // its standard error (POSIX hosts; on Windows it goes to the test's)

  std::size_t snapshots() const {
    std::size_t count = 1;
    for (std::size_t at = 0; (at = output.find("\f\n", at)) != std::string::npos; at += 2) ++count;
    return count;
  }
  // The last snapshot of the checker's output.
  std::string finalScreen() const {
    const std::size_t separator = output.rfind("\f\n");
    return separator == std::string::npos ? output : output.substr(separator + 2);
  }
};

// The exit code of a child that could not become the user nobody, or as nobody cannot reach the
// program or the run's folder.
inline constexpr int kCannotRunAsNobody = 125;
// A checker still running after this long is taken to hang.
inline constexpr unsigned kHangSeconds = 120;

// What a program's standard output is. POSIX hosts have every kind; Windows has the pipe only.
enum class ProgramOutput {
  kPipe,             // read by the test
  kFullDevice,       // /dev/full: every write fails with ENOSPC
  kClosed,           // descriptor 1 closed
  kGonePipe,         // a pipe with no reader, SIGPIPE at its default
  kGonePipeIgnored,  // the same with SIGPIPE ignored, as some parents leave it
  kTerminal,         // an 80x25 pseudo-terminal in raw mode (no CR added to line ends)
};

struct ProgramRun {
  std::vector<std::string> command;      // the program and its arguments
  std::string keys;                      // standard input
  bool unprivileged = false;             // run as the user "nobody" (when started as root)
  std::vector<std::string> environment;  // NAME=value settings added to the inherited ones
  bool closedInput = false;              // standard input closed instead of the keys
  ProgramOutput output = ProgramOutput::kPipe;
  // POSIX hosts: the program starts with at most this many descriptors (0 leaves the limit).
  unsigned descriptorLimit = 0;
  // POSIX hosts: the largest file it may write, in bytes (0 leaves the limit).
  long fileSizeLimit = 0;
  // POSIX hosts: signals it starts with blocked, as a parent may leave them.
  std::vector<int> blockedSignals = {};
};

// Runs the program in folder and collects its standard output and error
// (run_test_support_posix.cpp, run_test_support_win32.cpp).
ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run);

// Runs the checker with arguments in folder, keys on standard input (run_test_support_binary.cpp,
// built into the test program only, which knows where the checker is; the fuzz harnesses use the
// in-process runs of this header and have no checker to start).
ProgramOutcome runBinary(const std::filesystem::path& folder, std::vector<std::string> arguments,
                         std::string keys = "", bool unprivileged = false);

}  // namespace zovida::harness
