// Test support: the real executable (ZOVIDA_BINARY) in headless mode in a real temporary folder.
// It is started by fork and exec, so no shell stands between a test and the arguments, and its
// standard input is a file of keys. A watchdog alarm ends a checker that hangs, so a hang fails
// the test instead of stalling it. A run as another user starts a copy of the program in a folder
// of its own that every user can reach, since the build folder may be private.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/temporary_folder_test_support.h"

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

// Runs the program in folder and collects its standard output.
inline ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run) {
  namespace fs = std::filesystem;
  std::vector<std::string> command = run.command;
  const bool dropsPrivileges = run.unprivileged && ::geteuid() == 0;
  std::optional<TemporaryFolder> programFolder;
  if (dropsPrivileges) {
    programFolder.emplace();
    const fs::path copy = programFolder->at(fs::path(command[0]).filename());
    fs::copy_file(command[0], copy);
    fs::permissions(programFolder->path(), fs::perms::owner_all | fs::perms::group_read |
                                               fs::perms::group_exec | fs::perms::others_read |
                                               fs::perms::others_exec);
    command[0] = copy.string();
  }
  std::FILE* keys = std::tmpfile();
  if (keys == nullptr) throw std::runtime_error("tmpfile failed");
  std::fwrite(run.keys.data(), 1, run.keys.size(), keys);
  std::fflush(keys);
  std::rewind(keys);
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");

  const pid_t child = ::fork();
  if (child == 0) {
    if (run.closedInput) {
      ::close(STDIN_FILENO);
    } else {
      ::dup2(::fileno(keys), STDIN_FILENO);
    }
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    if (dropsPrivileges &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
         ::access(command[0].c_str(), X_OK) != 0 || ::access(folder.c_str(), X_OK) != 0)) {
      ::_exit(kCannotRunAsNobody);
    }
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    for (const std::string& setting : run.environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::alarm(kHangSeconds);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  std::fclose(keys);
  if (child < 0) throw std::runtime_error("fork failed");

  ProgramOutcome outcome;
  char buffer[65536];
  ssize_t got;
  while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0) {
    if (got > 0)
      outcome.output.append(buffer, static_cast<std::size_t>(got));
    else if (errno != EINTR)
      break;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

// Runs the checker with arguments in folder, keys on standard input.
inline ProgramOutcome runBinary(const std::filesystem::path& folder,
                                std::vector<std::string> arguments, std::string keys = "",
                                bool unprivileged = false) {
  arguments.insert(arguments.begin(), ZOVIDA_BINARY);
  return runProgram(folder, ProgramRun{std::move(arguments), std::move(keys), unprivileged, {}});
}

}  // namespace zovida::harness
