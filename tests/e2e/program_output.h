// ProgramOutput: a real program run with its standard output on a chosen kind of file (a pipe,
// /dev/full, a closed descriptor, a pipe whose reader has gone, a pseudo-terminal), its standard
// error on a pipe and its standard input on /dev/null, by fork and exec (no shell between). A
// watchdog alarm ends a program that hangs, so a hang fails the test instead of stalling it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace zovida::e2e {

enum class Output {
  kPipe,             // read by the test
  kFullDevice,       // /dev/full: every write fails with ENOSPC
  kClosed,           // descriptor 1 closed
  kGonePipe,         // a pipe with no reader, SIGPIPE at its default
  kGonePipeIgnored,  // the same with SIGPIPE ignored, as some parents leave it
  kTerminal,         // an 80x25 pseudo-terminal in raw mode (no CR added to line ends)
};

struct ProgramRun {
  std::vector<std::string> command;      // the program and its arguments
  std::string folder;                    // where it runs
  std::vector<std::string> environment;  // NAME=value settings added to the inherited ones
  Output output = Output::kPipe;
};

struct ProgramResult {
  int exitCode = -1;  // -1 when the program did not exit by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string output;
  std::string errors;
};

// A program still running after this long is taken to hang.
inline constexpr unsigned kProgramHangSeconds = 120;

namespace detail {

// Reads what is ready on descriptor into text; returns false at its end.
inline bool drain(int descriptor, std::string& text) {
  char buffer[4096];
  const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
  if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
  return got > 0 || (got < 0 && errno == EINTR);
}

// The terminal end of a new pseudo-terminal in raw mode, 80x25, and its test end in master.
inline int openPseudoTerminal(int& master) {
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

}  // namespace detail

inline ProgramResult runProgram(const ProgramRun& run) {
  int errorPipe[2];
  int outputPipe[2] = {-1, -1};
  int master = -1;
  int terminal = -1;
  if (::pipe(errorPipe) != 0) throw std::runtime_error("pipe failed");
  if (run.output == Output::kTerminal) {
    terminal = detail::openPseudoTerminal(master);
  } else if (run.output != Output::kFullDevice && run.output != Output::kClosed) {
    if (::pipe(outputPipe) != 0) throw std::runtime_error("pipe failed");
    if (run.output != Output::kPipe) {  // the reader goes before the program starts
      ::close(outputPipe[0]);
      outputPipe[0] = -1;
    }
  }

  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGPIPE, run.output == Output::kGonePipeIgnored ? SIG_IGN : SIG_DFL);
    const int nothing = ::open("/dev/null", O_RDONLY);
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(errorPipe[1], STDERR_FILENO);
    switch (run.output) {
      case Output::kFullDevice:
        ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        break;
      case Output::kClosed:
        ::close(STDOUT_FILENO);
        break;
      case Output::kTerminal:
        ::setsid();
        ::ioctl(terminal, TIOCSCTTY, 0);
        ::dup2(terminal, STDOUT_FILENO);
        break;
      default:
        ::dup2(outputPipe[1], STDOUT_FILENO);
    }
    for (int descriptor = STDERR_FILENO + 1; descriptor < 64; ++descriptor) ::close(descriptor);
    if (::chdir(run.folder.c_str()) != 0) ::_exit(126);
    for (const std::string& setting : run.environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    for (const std::string& word : run.command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::alarm(kProgramHangSeconds);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(errorPipe[1]);
  if (outputPipe[1] >= 0) ::close(outputPipe[1]);
  if (terminal >= 0) ::close(terminal);

  ProgramResult result;
  // The terminal's end gives EIO once the program has closed it: that is its end too.
  const int outputEnd = master >= 0 ? master : outputPipe[0];
  pollfd ends[2] = {{errorPipe[0], POLLIN, 0}, {outputEnd, POLLIN, 0}};
  int open = outputEnd >= 0 ? 2 : 1;
  while (open > 0) {
    if (::poll(ends, 2, -1) < 0 && errno != EINTR) break;
    for (pollfd& end : ends) {
      if (end.fd < 0 || end.revents == 0) continue;
      std::string& text = end.fd == errorPipe[0] ? result.errors : result.output;
      if (!detail::drain(end.fd, text)) {
        ::close(end.fd);
        end.fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace zovida::e2e
