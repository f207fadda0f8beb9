// Test support: the real executable (ZOVIDA_BINARY) in headless mode in a real temporary folder.
// It is started directly (fork and exec, or CreateProcessW), so no shell stands between a test and
// the arguments, and its standard input is a file of keys. A watchdog ends a checker that hangs,
// so a hang fails the test instead of stalling it. A run as another user (POSIX hosts only)
// starts a copy of the program in a folder of its own that every user can reach, since the build
// folder may be private.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/files_test_support.h"

namespace zovida::harness {

struct ProgramOutcome {
  int exitCode = -1;  // -1 when the program did not exit by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string output;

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

struct ProgramRun {
  std::vector<std::string> command;      // the program and its arguments
  std::string keys;                      // standard input
  bool unprivileged = false;             // run as the user "nobody" (when started as root)
  std::vector<std::string> environment;  // NAME=value settings added to the inherited ones
  bool closedInput = false;              // standard input closed instead of the keys
};

// Runs the program in folder and collects its standard output (binary_test_support_posix.cpp,
// binary_test_support_win32.cpp).
ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run);

// Runs the checker with arguments in folder, keys on standard input.
inline ProgramOutcome runBinary(const std::filesystem::path& folder,
                                std::vector<std::string> arguments, std::string keys = "",
                                bool unprivileged = false) {
  arguments.insert(arguments.begin(), ZOVIDA_BINARY);
  return runProgram(folder, ProgramRun{std::move(arguments), std::move(keys), unprivileged, {}});
}

}  // namespace zovida::harness
