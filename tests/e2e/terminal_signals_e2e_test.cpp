// Signals on the real terminal, in tmux: every signal whose default would end the process ends
// the run in every state (reading lines, at a prompt, waiting for keys from a pipe, deep in a
// directory search) with 128 + its number, Ctrl+C with 0, the final screen shown and the
// terminal's modes as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "terminal_fixture.h"

namespace zovida::e2e {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE};

std::string endedWith(int number) {
  return "[exit " + std::to_string(number == SIGINT ? 0 : 128 + number) + ", modes restored]";
}

class TerminalSignals : public TerminalReport {
 protected:
  // Sends the signal and waits until the checker is gone; returns how long that took.
  std::chrono::milliseconds endBy(int number) {
    const auto sent = std::chrono::steady_clock::now();
    signal(number);
    EXPECT_TRUE(waitUntil([&] {
      const char state = processState();
      return state == '\0' || state == 'Z';
    })) << "signal "
        << number << " did not end the run";
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 sent);
  }
};

TEST_F(TerminalSignals, EachEndsTheRunWhileLinesAreRead) {
  useLongControlFile();
  for (int number : kEndingSignals) {
    start();
    reading();
    signal(number);
    EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kTwoBoards, kTwoBoardsFound,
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

// A NEWS line of 7 KB that climbs in and out of a folder of 10^5 entries 1,000 times: a search
// that has taken many seconds. The signal ends the run within the grace time all the same.
TEST_F(TerminalSignals, SigtermEndsTheRunInALongDirectorySearch) {
  fs::create_directories(folder_ / "BIG" / "SUB");
  for (int i = 0; i < 100'000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "F%06d.TXT", i);
    ::close(::open((folder_ / "BIG" / name).c_str(), O_WRONLY | O_CREAT, 0600));
  }
  std::string line = "NEWS BIG\\SUB";
  for (int i = 0; i < 1000; ++i) line += "\\..\\SUB";
  write("zib.ctl", line + "\\X\r\n");
  start();
  // Deep in the search once it has used a quarter of a second of the processor.
  const bool searching = waitUntil([&] {
    std::ifstream stat("/proc/" + std::to_string(checkerPid()) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos) return false;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i >= 14) ticks += std::stol(field);
    }
    return ticks * 4 >= ::sysconf(_SC_CLK_TCK) || processState() == 'Z';
  });
  ASSERT_TRUE(searching);
  if (processState() == 'Z' || processState() == '\0') {
    GTEST_SKIP() << "the search took less than a quarter of a second: no long search to end";
  }
  const auto took = endBy(SIGTERM);
  std::printf("SIGTERM deep in a directory search: the run ended %lld ms after it\n",
              static_cast<long long>(took.count()));
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... 1",
                               endedWith(SIGTERM)}));
}

}  // namespace
}  // namespace zovida::e2e
