// The real checker on a pseudo-terminal of its own, as its controlling terminal, in the states a
// shell's job control and a stalled terminal give it: a terminal that is no longer read (its
// output blocks), a run started as a background job (timeout in a script), and a run whose
// terminal is given to another job while it waits. Every one ends when a signal asks, and none
// is stopped by the terminal. Each run has a watchdog: a run that hangs is killed and fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "driver/run_test_support.h"
#include "files/shell_test_support.h"

namespace zovida::harness {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWatchdog = std::chrono::seconds(30);
// A child that reports its job's end through its exit code.
constexpr int kJobStopped = 90;
constexpr int kJobKilled = 91;

// A pseudo-terminal: the test's end (master) and the end the program gets (terminal).
struct PseudoTerminal {
  PseudoTerminal() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) {
      terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    }
    const winsize size{25, 80, 0, 0};
    if (terminal >= 0) ::ioctl(terminal, TIOCSWINSZ, &size);
  }
  ~PseudoTerminal() {
    if (terminal >= 0) ::close(terminal);
    if (master >= 0) ::close(master);
  }
  // Reads what the program wrote, for up to wait; returns false once nothing more can come.
  bool read(std::string& into, std::chrono::milliseconds wait) const {
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got > 0) into.append(buffer, static_cast<std::size_t>(got));
    return got > 0;
  }
  // Reads until text has come (true) or the watchdog's time has passed.
  bool readUntil(std::string& into, const std::string& text) const {
    const auto deadline = Clock::now() + kWatchdog;
    while (into.find(text) == std::string::npos && Clock::now() < deadline) {
      if (!read(into, std::chrono::milliseconds(50))) break;
    }
    return into.find(text) != std::string::npos;
  }
  int master = -1;
  int terminal = -1;
};

// In a child: makes terminal the controlling terminal of a new session, and standard input,
// output and error.
void takeTerminal(const PseudoTerminal& pty, const TemporaryFolder& folder) {
  ::setsid();
  ::ioctl(pty.terminal, TIOCSCTTY, 0);
  for (int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    ::dup2(pty.terminal, descriptor);
  }
  ::close(pty.master);
  if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
  ::setenv("TERM", "xterm", 1);
  ::unsetenv("ESCDELAY");
  for (int number : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGTTOU, SIGTTIN}) ::signal(number, SIG_DFL);
}

struct Ended {
  int exitCode = -1;  // -1: not by exit
  int signal = 0;
  bool hung = false;  // the watchdog killed it
  std::chrono::milliseconds afterSignal{};
};

// Waits for child to end, and kills it once the watchdog's time has passed since from.
Ended waitForEnd(pid_t child, Clock::time_point from, const PseudoTerminal* drained = nullptr) {
  Ended ended;
  int status = 0;
  std::string ignored;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() > from + kWatchdog) {
      ::kill(child, SIGKILL);
      ended.hung = true;
    }
    if (drained != nullptr) {
      drained->read(ignored, std::chrono::milliseconds(2));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ended.afterSignal = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from);
  if (WIFEXITED(status)) ended.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  return ended;
}

// True iff the process sleeps in a write to a terminal that takes no more.
bool blockedWritingToTerminal(pid_t pid) {
  if (processState(pid) != 'S') return false;
  std::ifstream file("/proc/" + std::to_string(pid) + "/wchan");
  std::string where;
  std::getline(file, where);
  return where.find("tty") != std::string::npos || where.find("woken") != std::string::npos;
}

class TerminalJobs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string problem = pseudoTerminalProblem(); !problem.empty()) {
      GTEST_SKIP() << problem;
    }
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    std::string lines;
    for (int i = 0; i < 2000; ++i) lines += "SYSID ABCDEFGHIJKLMNOP" + std::to_string(i) + "\r\n";
    folder_.write("many.ctl", lines);
    folder_.write("clean.ctl", "SYSNAME Board\r\n");
  }

  TemporaryFolder folder_;
};

// Keys keep the run printing reports until the terminal, no longer read, takes no more: the run
// sleeps in a write. A signal still ends it, with the exit code it asks for.
TEST_F(TerminalJobs, ASignalEndsARunWhoseTerminalIsNotRead) {
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    const PseudoTerminal pty;
    const pid_t child = ::fork();
    if (child == 0) {
      takeTerminal(pty, folder_);
      ::execl(ZOVIDA_BINARY, ZOVIDA_BINARY, "many.ctl", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string screen;
    ASSERT_TRUE(pty.readUntil(screen, "ontinue")) << screen;
    // Answers go in as the run takes them, until it stops taking them: it is stuck in a write.
    const auto deadline = Clock::now() + kWatchdog;
    while (!blockedWritingToTerminal(child) && Clock::now() < deadline) {
      pollfd room{pty.master, POLLOUT, 0};
      if (::poll(&room, 1, 0) == 1 && ::write(pty.master, "CCCCCCCCCCCCCCCC", 16) < 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(blockedWritingToTerminal(child))
        << "the run never blocked on its terminal";
    const auto sent = Clock::now();
    ::kill(child, number);
    const Ended ended = waitForEnd(child, sent);
    EXPECT_FALSE(ended.hung) << "signal " << number;
    EXPECT_EQ(ended.exitCode, number == SIGINT ? 0 : 128 + number) << "signal " << number;
    std::printf("signal %d: a run blocked on a terminal that is not read ended %lld ms after it\n",
                number, static_cast<long long>(ended.afterSignal.count()));
  }
}

// sh -c 'timeout 2 zedoruru' at a terminal: timeout puts the run in a process group of its own,
// in the background. It runs headless (no escape sequence, never stopped by SIGTTOU) and ends.
TEST_F(TerminalJobs, UnderTimeoutInAScriptTheRunIsHeadlessAndEnds) {
  for (const char* file : {"clean.ctl", "many.ctl"}) {
    const PseudoTerminal pty;
    const pid_t child = ::fork();
    if (child == 0) {
      takeTerminal(pty, folder_);
      const std::string command = "timeout 2 " + shellQuoted(ZOVIDA_BINARY) + " " + file;
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    std::string screen;
    const Ended ended = [&] {
      const auto started = Clock::now();
      while (pty.read(screen, std::chrono::milliseconds(20)) &&
             Clock::now() < started + kWatchdog && processState(child) != 'Z') {
      }
      return waitForEnd(child, started, &pty);
    }();
    EXPECT_FALSE(ended.hung) << file << ":\n" << screen;
    EXPECT_EQ(ended.exitCode, 0) << file << ":\n" << screen;  // not 124: it never waited
    EXPECT_NE(screen.find("ZOVIDA 0.4"), std::string::npos) << file << ":\n" << screen;
    EXPECT_EQ(screen.find('\x1b'), std::string::npos) << file << ": a terminal was driven";
  }
}

// The run waits at a prompt, in the foreground; then its terminal is given to another job (the
// shell, after "bg" or as a job control test does it). A signal ends it at once, and not a byte
// more reaches the terminal, whose modes are now the other job's.
TEST_F(TerminalJobs, ARunWhoseTerminalWentToAnotherJobEndsWithoutTouchingIt) {
  const PseudoTerminal pty;
  int control[2];
  ASSERT_EQ(::pipe(control), 0);
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t leader = ::fork();
  if (leader == 0) {
    takeTerminal(pty, folder_);
    ::signal(SIGTTOU, SIG_IGN);  // the leader gives the terminal back from the background
    int go[2];
    if (::pipe(go) != 0) ::_exit(125);
    const pid_t job = ::fork();
    if (job == 0) {
      ::setpgid(0, 0);
      char byte = 0;
      if (::read(go[0], &byte, 1) != 1) ::_exit(124);
      ::signal(SIGTTOU, SIG_DFL);
      ::execl(ZOVIDA_BINARY, ZOVIDA_BINARY, "many.ctl", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::setpgid(job, job);
    ::tcsetpgrp(STDIN_FILENO, job);
    if (::write(go[1], "g", 1) != 1 || ::write(report[1], &job, sizeof job) != sizeof job) {
      ::_exit(125);
    }
    char byte = 0;
    if (::read(control[0], &byte, 1) != 1) ::_exit(124);
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
    if (::write(report[1], "t", 1) != 1) ::_exit(125);
    int status = 0;
    ::waitpid(job, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
      ::kill(job, SIGKILL);
      ::_exit(kJobStopped);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : kJobKilled);
  }
  pid_t job = 0;
  ASSERT_EQ(::read(report[0], &job, sizeof job), static_cast<ssize_t>(sizeof job));
  std::string screen;
  ASSERT_TRUE(pty.readUntil(screen, "<C>ontinue, <S>top?")) << screen;
  ASSERT_EQ(::write(control[1], "t", 1), 1);
  char taken = 0;
  ASSERT_EQ(::read(report[0], &taken, 1), 1);
  std::string after;
  while (pty.read(after, std::chrono::milliseconds(200)) && !after.empty()) after.clear();
  const auto sent = Clock::now();
  ::kill(job, SIGTERM);
  const Ended ended = waitForEnd(leader, sent);
  EXPECT_FALSE(ended.hung);
  EXPECT_EQ(ended.exitCode, 128 + SIGTERM);
  pty.read(after, std::chrono::milliseconds(100));
  EXPECT_EQ(after, "") << "the run wrote to a terminal that was another job's";
  for (int descriptor : {control[0], control[1], report[0], report[1]}) ::close(descriptor);
}

}  // namespace
}  // namespace zovida::harness
