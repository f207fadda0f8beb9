// Test support for starting a real program (ZOVIDA_BINARY, ZOVIDA_LINT_BINARY) in a real
// temporary folder. It is started directly (fork and exec, or CreateProcessW), so no shell
// stands between a test and the arguments; its standard input is a file of keys, its standard
// output a pipe or (POSIX hosts) a file of another kind that a test chooses. A watchdog ends a
// program that hangs, so a hang fails the test instead of stalling it. A run as another user
// (POSIX hosts only) starts a copy of the program in a folder of its own that every user can
// reach, since the build folder may be private.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zovida::harness {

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
// (program_test_support_posix.cpp, program_test_support_win32.cpp).
ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run);

}  // namespace zovida::harness
