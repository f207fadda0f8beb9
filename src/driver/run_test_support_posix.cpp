#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "driver/run_test_support.h"

namespace zovida::harness {

ProgramOutcome runProgram(const std::filesystem::path& folder, const ProgramRun& run) {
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

}  // namespace zovida::harness
