#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "base/ending_request.h"
#include "base/ending_signals.h"
#include "base/run_ended.h"

namespace zovida {
namespace {

int g_report = -1;  // the child's end of the pipe to the test

void reportRestored() {
  const char restored = 'R';
  if (::write(g_report, &restored, 1) != 1) ::_exit(99);
}

struct ChildEnd {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  bool restored = false;
  std::chrono::milliseconds afterSignal{};
};

// Runs body in a child under EndingSignals with reportRestored as the restore function, sends
// it the signal once the body has begun, and returns how the child ended. atStart runs in the
// child before EndingSignals is made, as the parent's doing.
ChildEnd runChild(int number, const std::function<void()>& body,
                  const std::function<void()>& atStart = [] {}) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    g_report = fds[1];
    // A signal ignored at the start stays ignored, and a shell's background job starts with
    // SIGINT ignored: the child starts with the signal at its default, whoever started the test.
    ::signal(number, SIG_DFL);
    atStart();
    const EndingSignals signals(/*pipeEnds=*/false);
    EndingSignals::setRestore(&reportRestored);
    const char ready = 'B';
    if (::write(g_report, &ready, 1) != 1) ::_exit(98);
    body();
    ::_exit(97);
  }
  ::close(fds[1]);
  char byte = 0;
  EXPECT_EQ(::read(fds[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'B');
  const auto sent = std::chrono::steady_clock::now();
  ::kill(child, number);
  int status = 0;
  // A watchdog of the test's own: a child whose ending fails stays stuck (its alarm is one of the
  // signals that only request an ending), so it is killed, and fails the test, after a minute.
  const auto deadline = sent + std::chrono::seconds(60);
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) ::kill(child, SIGKILL);
    ::usleep(5'000);
  }
  ChildEnd end;
  end.afterSignal = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - sent);
  if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  end.restored = ::read(fds[0], &byte, 1) == 1 && byte == 'R';
  ::close(fds[0]);
  return end;
}

// Work that never reaches a console output or key read, as a long search would be. The flag is
// volatile: an optimizer may drop a loop with no side effects on a flag nothing writes.
volatile bool g_never = false;
void busyForEver() {
  while (!g_never) {
  }
}

TEST(EndingSignals, AStuckRunIsEndedAfterTheGraceTimeWithTheTerminalRestored) {
  struct Case {
    int signal;
    int exitCode;
  };
  for (const Case c : {Case{SIGTERM, 143}, Case{SIGHUP, 129}, Case{SIGUSR1, 138},
                       Case{SIGXCPU, 152}, Case{SIGINT, 0}}) {
    const ChildEnd end = runChild(c.signal, busyForEver);
    EXPECT_EQ(end.exitCode, c.exitCode) << "signal " << c.signal;
    EXPECT_TRUE(end.restored) << "signal " << c.signal;
    std::printf("signal %d: a stuck run ended %lld ms after it\n", c.signal,
                static_cast<long long>(end.afterSignal.count()));
  }
}

// The grace timer's signal is the program's own: a parent that left it ignored does not keep a
// stuck run from ending.
TEST(EndingSignals, AStuckRunIsEndedThoughTheGraceSignalWasIgnored) {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction before;
  sigaction(SIGRTMIN, &ignore, &before);
  const ChildEnd end = runChild(SIGTERM, busyForEver);
  sigaction(SIGRTMIN, &before, nullptr);
  EXPECT_EQ(end.exitCode, 143);
  EXPECT_TRUE(end.restored);
}

// A parent may leave the signals blocked (a service manager, a thread library's mask): the run
// unblocks the ending signals and the grace signal, so a stuck run still ends.
TEST(EndingSignals, SignalsBlockedByTheParentStillEndAStuckRun) {
  const ChildEnd end = runChild(SIGTERM, busyForEver, [] {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGRTMIN);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
  });
  EXPECT_EQ(end.exitCode, 143);
  EXPECT_TRUE(end.restored);
  std::printf("SIGTERM and the grace signal blocked at the start: ended %lld ms after it\n",
              static_cast<long long>(end.afterSignal.count()));
}

// The run honours the request and ends in order: the emergency ending does not cut it short.
TEST(EndingSignals, AnOrderlyEndingIsNotCutShort) {
  const ChildEnd end = runChild(SIGTERM, [] {
    while (!endingRequested()) {
    }
    try {
      honourEndingRequest();
    } catch (const RunEnded& ended) {
      ::_exit(ended.ending == Ending::kSignal && ended.signal == SIGTERM ? 7 : 8);
    }
  });
  EXPECT_EQ(end.exitCode, 7);
  EXPECT_FALSE(end.restored);
}

// An orderly ending that never finishes (a final screen written to a terminal that is not read)
// is given a little more time, then ended from the handler all the same.
TEST(EndingSignals, AnOrderlyEndingThatHangsIsEndedAfterALittleMore) {
  const ChildEnd end = runChild(SIGHUP, [] {
    while (!endingRequested()) {
    }
    try {
      honourEndingRequest();
    } catch (const RunEnded&) {
      busyForEver();
    }
  });
  EXPECT_EQ(end.exitCode, 129);
  EXPECT_TRUE(end.restored);
  std::printf("an orderly ending that hangs ended %lld ms after the signal\n",
              static_cast<long long>(end.afterSignal.count()));
}

TEST(EndingSignals, AWaitOnTheWakeFdEndsWhenASignalComes) {
  const ChildEnd end = runChild(SIGUSR2, [] {
    fd_set waiting;
    FD_ZERO(&waiting);
    FD_SET(EndingSignals::wakeFd(), &waiting);
    while (::select(EndingSignals::wakeFd() + 1, &waiting, nullptr, nullptr, nullptr) <= 0) {
    }
    beginEnding();
    ::_exit(endingRequested() && requestedSignal() == SIGUSR2 ? 5 : 6);
  });
  EXPECT_EQ(end.exitCode, 5);
}

// A crash restores the terminal and hands over to the handler of before, so the process still
// ends with the signal.
TEST(EndingSignals, ACrashRestoresAndEndsWithTheSignal) {
  const ChildEnd end = runChild(SIGABRT, busyForEver);
  EXPECT_EQ(end.signal, SIGABRT);
  EXPECT_TRUE(end.restored);
}

}  // namespace
}  // namespace zovida
