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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/run_test_support.h"
#include "files/shell_test_support.h"

namespace zovida::harness {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWatchdog = std::chrono::seconds(30);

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

// A job of its own on the terminal, as a shell with job control starts one: a leader process,
// the terminal's session leader, starts the program in a process group of its own with the
// terminal in its foreground (and the signals blocked that the parent leaves blocked), takes the
// terminal back when it stops, and says so through a pipe: 'T' when the job stopped, 'E' and
// the exit code when it ended (128 + the signal's number when a signal ended it). It gives the
// terminal to the job and continues it ('f'), or takes the terminal while the job runs ('b',
// answered with 'b').
class Job {
 public:
  Job(const PseudoTerminal& pty, const TemporaryFolder& folder, const char* file,
      const std::vector<int>& blocked = {}) {
    int control[2];
    int report[2];
    if (::pipe(control) != 0 || ::pipe(report) != 0) return;
    leader_ = ::fork();
    if (leader_ == 0) {
      ::close(control[1]);
      ::close(report[0]);
      takeTerminal(pty, folder);
      lead(control[0], report[1], file, blocked);
    }
    ::close(control[0]);
    ::close(report[1]);
    control_ = control[1];
    report_ = report[0];
    if (::read(report_, &pid_, sizeof pid_) != sizeof pid_) pid_ = -1;
  }
  ~Job() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    if (leader_ > 0) ::waitpid(leader_, nullptr, 0);
    ::close(control_);
    ::close(report_);
  }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  pid_t pid() const { return pid_; }
  void tell(char command) const {
    if (::write(control_, &command, 1) != 1) ADD_FAILURE() << "the leader is gone";
  }
  // The leader's next report, or 0 when none came before the watchdog's time.
  char next() {
    pollfd ready{report_, POLLIN, 0};
    char event = 0;
    if (::poll(&ready, 1, static_cast<int>(kWatchdog / std::chrono::milliseconds(1))) != 1 ||
        ::read(report_, &event, 1) != 1) {
      return 0;
    }
    if (event == 'E' && ::read(report_, &exitCode_, sizeof exitCode_) != sizeof exitCode_) return 0;
    if (event == 'E') pid_ = -1;
    return event;
  }
  int exitCode() const { return exitCode_; }

 private:
  [[noreturn]] static void lead(int control, int report, const char* file,
                                const std::vector<int>& blocked) {
    ::signal(SIGTTOU, SIG_IGN);  // the leader gives the terminal on from the background
    const pid_t job = ::fork();
    if (job == 0) {
      ::close(control);
      ::close(report);
      ::setpgid(0, 0);
      ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
      ::signal(SIGTTOU, SIG_DFL);
      sigset_t mask;
      sigemptyset(&mask);
      for (int number : blocked) sigaddset(&mask, number);
      ::sigprocmask(SIG_BLOCK, &mask, nullptr);
      ::execl(ZOVIDA_BINARY, ZOVIDA_BINARY, file, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::setpgid(job, job);
    if (::write(report, &job, sizeof job) != sizeof job) ::_exit(125);
    for (;;) {
      int status = 0;
      const pid_t changed = ::waitpid(job, &status, WUNTRACED | WNOHANG);
      if (changed == job && WIFSTOPPED(status)) {
        ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
        if (::write(report, "T", 1) != 1) ::_exit(125);
      } else if (changed == job) {
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (::write(report, "E", 1) != 1 || ::write(report, &code, sizeof code) != sizeof code) {
          ::_exit(125);
        }
        ::_exit(0);
      }
      pollfd ready{control, POLLIN, 0};
      char command = 0;
      if (::poll(&ready, 1, 2) != 1) continue;
      if (::read(control, &command, 1) != 1) {
        ::kill(job, SIGKILL);
        ::_exit(124);
      }
      if (command == 'f') {
        ::tcsetpgrp(STDIN_FILENO, job);
        ::kill(job, SIGCONT);
      } else if (command == 'b') {
        ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
        if (::write(report, "b", 1) != 1) ::_exit(125);
      }
    }
  }

  pid_t leader_ = -1;
  pid_t pid_ = -1;
  int control_ = -1;
  int report_ = -1;
  int exitCode_ = -1;
};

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

// Answers go in as the run takes them, until it stops taking them: it sleeps in a write to its
// terminal, which is no longer read.
void answerUntilStuck(const PseudoTerminal& pty, pid_t run) {
  const auto deadline = Clock::now() + kWatchdog;
  while (!blockedWritingToTerminal(run) && Clock::now() < deadline) {
    pollfd room{pty.master, POLLOUT, 0};
    if (::poll(&room, 1, 0) == 1 && ::write(pty.master, "CCCCCCCCCCCCCCCC", 16) < 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Keys keep the run printing reports until the terminal, no longer read, takes no more. A signal
// still ends it, with the exit code it asks for; Ctrl+Z still stops it.
TEST_F(TerminalJobs, ASignalEndsOrStopsARunWhoseTerminalIsNotRead) {
  for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGTSTP}) {
    SCOPED_TRACE("signal " + std::to_string(number));
    const PseudoTerminal pty;
    Job job(pty, folder_, "many.ctl");
    std::string screen;
    ASSERT_TRUE(pty.readUntil(screen, "ontinue")) << screen;
    answerUntilStuck(pty, job.pid());
    ASSERT_TRUE(blockedWritingToTerminal(job.pid())) << "the run never blocked on its terminal";
    const auto sent = Clock::now();
    ::kill(job.pid(), number);
    const char event = job.next();
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
    std::printf("signal %d: a run blocked on a terminal that is not read %s %lld ms after it\n",
                number, event == 'T' ? "stopped" : "ended", static_cast<long long>(after.count()));
    if (number == SIGTSTP) {
      ASSERT_EQ(event, 'T');
      ::kill(job.pid(), SIGTERM);  // it comes once the run goes on
      job.tell('f');
      EXPECT_EQ(job.next(), 'E');
      EXPECT_EQ(job.exitCode(), 128 + SIGTERM);
      continue;
    }
    ASSERT_EQ(event, 'E');
    EXPECT_EQ(job.exitCode(), number == SIGINT ? 0 : 128 + number);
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
  Job job(pty, folder_, "many.ctl");
  ASSERT_GT(job.pid(), 0);
  std::string screen;
  ASSERT_TRUE(pty.readUntil(screen, "<C>ontinue, <S>top?")) << screen;
  job.tell('b');
  ASSERT_EQ(job.next(), 'b');
  std::string after;
  while (pty.read(after, std::chrono::milliseconds(200)) && !after.empty()) after.clear();
  ::kill(job.pid(), SIGTERM);
  EXPECT_EQ(job.next(), 'E');
  EXPECT_EQ(job.exitCode(), 128 + SIGTERM);
  pty.read(after, std::chrono::milliseconds(100));
  EXPECT_EQ(after, "") << "the run wrote to a terminal that was another job's";
}

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), b.c_cc);
}

// Lines far longer than a chunk keep the run from any output for a while, and a signal does not
// wait for it: Ctrl+Z (SIGTSTP) stops it with the terminal's modes put back first, and once it
// goes on it redraws and reads on to the end; SIGTERM ends it. So also when the parent left
// every signal the run relies on blocked. Each time is printed for the line sizes: the time must
// not grow with the line.
class LongLineSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string problem = pseudoTerminalProblem(); !problem.empty()) {
      GTEST_SKIP() << problem;
    }
  }
  static void SetUpTestSuite() {
    for (const int megabytes : kMegabytes) {
      // The report on the first line holds the run until the test answers it; the long line
      // comes right after.
      std::string text = "SYSID TOO-LONG-ID\r\nSYSLOCATION ";
      text.append(static_cast<std::size_t>(megabytes) << 20, 'x');
      text += "\r\nSYSOP Me\r\n";
      folder().write(std::to_string(megabytes) + ".ctl", text);
    }
    folder().write("CONFIG.CTL", configCtlWithBoards({"General"}));
  }
  static void TearDownTestSuite() { shared_ = std::nullopt; }
  static const TemporaryFolder& folder() {
    if (!shared_) shared_.emplace();
    return *shared_;
  }

  // Answers the first line's report with C and gives the run a moment to get into the long line.
  static void continueIntoTheLongLine(const PseudoTerminal& pty) {
    std::string screen;
    ASSERT_TRUE(pty.readUntil(screen, "<C>ontinue, <S>top?")) << screen;
    ASSERT_EQ(::write(pty.master, "C", 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Prints, say, "64 MB line: stopped 52 ms after SIGTSTP".
  static void printTime(int megabytes, bool blocked, const char* what, const char* signal,
                        Clock::duration took) {
    std::printf("%d MB line%s: %s %lld ms after %s\n", megabytes,
                blocked ? ", signals blocked" : "", what,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
                signal);
  }

  static constexpr int kMegabytes[] = {64, 256};
  static inline std::optional<TemporaryFolder> shared_;
};

const std::vector<int> kReliedOn = {SIGTERM, SIGINT, SIGHUP,   SIGTSTP, SIGCONT,
                                    SIGIO,   SIGWINCH, SIGRTMIN, SIGRTMIN + 1};

TEST_F(LongLineSignals, CtrlZSuspendsAtOnceAndTheRunGoesOn) {
  for (const bool blocked : {false, true}) {
    for (const int megabytes : kMegabytes) {
      SCOPED_TRACE(std::to_string(megabytes) + " MB" + (blocked ? ", signals blocked" : ""));
      const PseudoTerminal pty;
      termios before{};
      ASSERT_EQ(::tcgetattr(pty.terminal, &before), 0);
      const std::string file = std::to_string(megabytes) + ".ctl";
      Job job(pty, folder(), file.c_str(), blocked ? kReliedOn : std::vector<int>{});
      ASSERT_NO_FATAL_FAILURE(continueIntoTheLongLine(pty));
      const auto sent = Clock::now();
      ::kill(job.pid(), SIGTSTP);
      ASSERT_EQ(job.next(), 'T');
      const auto stopped = Clock::now() - sent;
      termios whileStopped{};
      ASSERT_EQ(::tcgetattr(pty.terminal, &whileStopped), 0);
      EXPECT_TRUE(sameModes(before, whileStopped)) << "stopped with the run's modes";
      printTime(megabytes, blocked, "stopped", "SIGTSTP", stopped);
      std::string drained;
      while (pty.read(drained, std::chrono::milliseconds(20)) && !drained.empty()) drained.clear();
      job.tell('f');
      std::string resumed;
      EXPECT_TRUE(pty.readUntil(resumed, "1 errors found.")) << resumed;
      EXPECT_NE(resumed.find("ZOVIDA 0.4"), std::string::npos) << "not redrawn:\n" << resumed;
      EXPECT_EQ(job.next(), 'E');
      EXPECT_EQ(job.exitCode(), 0);
    }
  }
}

TEST_F(LongLineSignals, SigtermEndsTheRunAtOnce) {
  for (const bool blocked : {false, true}) {
    for (const int megabytes : kMegabytes) {
      SCOPED_TRACE(std::to_string(megabytes) + " MB" + (blocked ? ", signals blocked" : ""));
      const PseudoTerminal pty;
      const std::string file = std::to_string(megabytes) + ".ctl";
      Job job(pty, folder(), file.c_str(), blocked ? kReliedOn : std::vector<int>{});
      ASSERT_NO_FATAL_FAILURE(continueIntoTheLongLine(pty));
      const auto sent = Clock::now();
      ::kill(job.pid(), SIGTERM);
      ASSERT_EQ(job.next(), 'E');
      const auto ended = Clock::now() - sent;
      EXPECT_EQ(job.exitCode(), 128 + SIGTERM);
      printTime(megabytes, blocked, "ended", "SIGTERM", ended);
    }
  }
}

// ESC typed during a long line aborts the run at the poll after it, also when the parent left
// SIGIO, which tells of the key, blocked.
TEST_F(LongLineSignals, EscAbortsThoughTheParentBlockedTheInputSignal) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "SIGIO blocked" : "nothing blocked");
    const PseudoTerminal pty;
    Job job(pty, folder(), "64.ctl", blocked ? std::vector<int>{SIGIO} : std::vector<int>{});
    ASSERT_NO_FATAL_FAILURE(continueIntoTheLongLine(pty));
    ASSERT_EQ(::write(pty.master, "\x1b", 1), 1);
    EXPECT_EQ(job.next(), 'E');
    EXPECT_EQ(job.exitCode(), 0);
    std::string screen;  // what the run showed after the prompt
    std::string rest;
    while (pty.read(rest, std::chrono::milliseconds(50)) && !rest.empty()) {
      screen += rest;
      rest.clear();
    }
    EXPECT_NE(screen.find("Abort!"), std::string::npos) << screen;
  }
}

}  // namespace
}  // namespace zovida::harness
