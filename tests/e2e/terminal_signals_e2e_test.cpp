// Signals on the real terminal, in tmux: every signal whose default would end the process ends
// the run in every state (reading lines, at a prompt, waiting for keys from a pipe) with 128 + its
// number, Ctrl+C with 0, the final screen shown and the terminal's modes as before; a crash
// signal restores the terminal too. (A run stuck past the grace time: ending_signals_posix_test.)
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "terminal_fixture.h"

namespace zovida::e2e {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE};

std::string endedWith(int number) {
  return "[exit " + std::to_string(number == SIGINT ? 0 : 128 + number) + ", modes restored]";
}

using TerminalSignals = TerminalReport;

TEST_F(TerminalSignals, EachEndsTheRunWhileLinesAreRead) {
  useLongControlFile();
  for (int number : kEndingSignals) {
    start();
    stopWhileReading();
    signal(number);
    signal(SIGCONT);
    EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                             "= Reading ZIB.CTL... N", endedWith(number)}))
        << "signal " << number;
  }
}

TEST_F(TerminalSignals, EachEndsTheRunAtAPrompt) {
  for (int number : kEndingSignals) {
    start();
    prompt();
    signal(number);
    std::string expected = reportScreen();
    expected.replace(expected.size() - 2, 2, endedWith(number) + "\n\n");
    EXPECT_EQ(ended(), expected) << "signal " << number;
  }
}

// A crash signal restores the terminal and shows the final screen, and the process still ends
// with the signal. (The sanitizers are told to leave these signals alone, so the build type does
// not matter.)
TEST_F(TerminalSignals, CrashSignalsRestoreTheTerminalAndEndWithTheSignal) {
  ::setenv("ASAN_OPTIONS",
           "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "handle_abort=0:disable_coredump=1",
           1);
  // The rows down to the prompt; the shell may say how the process ended on the next row.
  std::string prompted = reportScreen();
  prompted.erase(prompted.size() - 2);
  for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    start();
    prompt();
    signal(number);
    const std::string screen = ended();
    EXPECT_EQ(screen.substr(0, prompted.size()), prompted) << "signal " << number;
    EXPECT_NE(screen.find(endedWith(number), prompted.size()), std::string::npos)
        << "signal " << number << ", screen:\n"
        << screen;
  }
}

// Keys from a pipe that never writes: the screen is shown while the first poll waits, and a
// signal ends the run there.
TEST_F(TerminalSignals, EachEndsAWaitForKeysFromAPipe) {
  ASSERT_EQ(::mkfifo((folder_ / ".keys").c_str(), 0600), 0);
  // The test holds the writing end, so the checker's read waits for ever.
  const int writer = ::open((folder_ / ".keys").c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  const std::string waiting = "Reading message board names from CONFIG.CTL file which is";
  for (int number : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) {
    start("< .keys");
    EXPECT_EQ(wholeScreen(pane_->waitFor(waiting)), screenOf({kBanner, waiting}))
        << "signal " << number;
    signal(number);
    EXPECT_EQ(ended(), screenOf({kBanner, waiting, endedWith(number)})) << "signal " << number;
  }
  ::close(writer);
}

}  // namespace
}  // namespace zovida::e2e
