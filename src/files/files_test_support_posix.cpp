#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "files/files_test_support.h"

namespace zovida::harness {
namespace {

// Reads what is ready on descriptor into text; returns false at its end.
bool drain(int descriptor, std::string& text) {
  char buffer[65536];
  const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
  if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
  return got > 0 || (got < 0 && errno == EINTR);
}

// The terminal end of a new pseudo-terminal in raw mode, 80x25, and its test end in master.
int openPseudoTerminal(int& master) {
  master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    throw std::runtime_error("no pseudo-terminal can be opened here");
  }
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  if (terminal < 0) throw std::runtime_error("the pseudo-terminal's end cannot be opened");
  termios modes{};
  ::tcgetattr(terminal, &modes);
  ::cfmakeraw(&modes);
  ::tcsetattr(terminal, TCSANOW, &modes);
  const winsize size{25, 80, 0, 0};
  ::ioctl(terminal, TIOCSWINSZ, &size);
  return terminal;
}

}  // namespace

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
  int errorPipe[2];
  int outputPipe[2] = {-1, -1};
  int master = -1;
  int terminal = -1;
  if (::pipe(errorPipe) != 0) throw std::runtime_error("pipe failed");
  if (run.output == ProgramOutput::kTerminal) {
    terminal = openPseudoTerminal(master);
  } else if (run.output != ProgramOutput::kFullDevice && run.output != ProgramOutput::kClosed) {
    if (::pipe(outputPipe) != 0) throw std::runtime_error("pipe failed");
    if (run.output != ProgramOutput::kPipe) {  // the reader goes before the program starts
      ::close(outputPipe[0]);
      outputPipe[0] = -1;
    }
  }

  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, run.output == ProgramOutput::kGonePipeIgnored ? SIG_IGN : SIG_DFL);
    if (run.closedInput) {
      ::close(STDIN_FILENO);
    } else {
      ::dup2(::fileno(keys), STDIN_FILENO);
    }
    ::dup2(errorPipe[1], STDERR_FILENO);
    switch (run.output) {
      case ProgramOutput::kFullDevice:
        ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
      case ProgramOutput::kClosed:
        ::close(STDOUT_FILENO);
        break;
      case ProgramOutput::kTerminal:
        ::setsid();
        ::ioctl(terminal, TIOCSCTTY, 0);
        ::dup2(terminal, STDOUT_FILENO);
        break;
      default:
        ::dup2(outputPipe[1], STDOUT_FILENO);
    }
    for (int descriptor = STDERR_FILENO + 1; descriptor < 64; ++descriptor) ::close(descriptor);
    if (dropsPrivileges &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0 ||
         ::access(command[0].c_str(), X_OK) != 0 || ::access(folder.c_str(), X_OK) != 0)) {
      ::_exit(kCannotRunAsNobody);
    }
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    for (const std::string& setting : run.environment) ::putenv(const_cast<char*>(setting.c_str()));
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int number : run.blockedSignals) sigaddset(&blocked, number);
    ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
    if (run.fileSizeLimit > 0) {
      const rlimit size{static_cast<rlim_t>(run.fileSizeLimit),
                        static_cast<rlim_t>(run.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &size);
    }
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::alarm(kHangSeconds);
    if (run.descriptorLimit > 0) {  // last: the steps above may need a descriptor
      const rlimit descriptors{run.descriptorLimit, run.descriptorLimit};
      ::setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(errorPipe[1]);
  if (outputPipe[1] >= 0) ::close(outputPipe[1]);
  if (terminal >= 0) ::close(terminal);
  std::fclose(keys);
  if (child < 0) throw std::runtime_error("fork failed");

  ProgramOutcome outcome;
  // The terminal's end gives EIO once the program has closed it: that is its end too.
  const int outputEnd = master >= 0 ? master : outputPipe[0];
  pollfd ends[2] = {{errorPipe[0], POLLIN, 0}, {outputEnd, POLLIN, 0}};
  int open = outputEnd >= 0 ? 2 : 1;
  while (open > 0) {
    if (::poll(ends, 2, -1) < 0 && errno != EINTR) break;
    for (pollfd& end : ends) {
      if (end.fd < 0 || end.revents == 0) continue;
      std::string& text = end.fd == errorPipe[0] ? outcome.errors : outcome.output;
      if (!drain(end.fd, text)) {
        ::close(end.fd);
        end.fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

}  // namespace zovida::harness
