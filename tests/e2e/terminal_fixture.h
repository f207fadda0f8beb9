// The terminal end-to-end fixtures: the real binary in a tmux pane (TmuxPane), a folder with
// CONFIG.CTL and the control file, screens compared whole, keys typed while the checker is
// stopped, and the terminal's modes compared before and after each run.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "tmux_pane.h"

namespace zovida::e2e {

namespace fs = std::filesystem;
using harness::configCtlWithBoards;
using harness::kBanner;
using harness::kVersionLine;
using harness::screenOf;

constexpr char kTwoBoardsFound[] = " 2 message areas found.";
constexpr char kRestored[] = "[exit 0, modes restored]";
constexpr int kLongLines = 9'999'999;

// The progress counter changes while a run goes on: it is compared as "N".
inline std::string counterAsN(std::string screen) {
  const std::string notice = "... ";
  for (std::size_t at = screen.find(notice); at != std::string::npos;
       at = screen.find(notice, at + 1)) {
    const std::size_t digits = at + notice.size();
    const std::size_t end = screen.find_first_not_of("0123456789", digits);
    if (end > digits) screen.replace(digits, end - digits, "N");
  }
  return screen;
}

// True iff the screen shows a progress counter.
inline bool showsCounter(const std::string& screen) { return counterAsN(screen) != screen; }

// A captured screen padded to whole rows, so that it compares with screenOf().
inline std::string wholeScreen(std::string captured, int rows = kScreenRows) {
  int count = 0;
  for (char c : captured) count += c == '\n';
  for (; count < rows; ++count) captured += '\n';
  return captured;
}

class TerminalEndToEnd : public ::testing::Test {
 protected:
  // One long control file for every test that needs a run lasting a while: as many empty lines
  // as the progress counter shows in full (kLongLines), each followed by the ESC poll.
  static void SetUpTestSuite() {
    if (!tmuxAvailable()) return;
    longFolder_ = std::make_unique<harness::TemporaryFolder>();
    longFolder_->write("long.ctl", std::string(kLongLines, '\r'));
  }
  static void TearDownTestSuite() { longFolder_.reset(); }

  void SetUp() override {
    if (!tmuxAvailable())
      GTEST_SKIP() << "tmux is not installed: terminal end-to-end tests skipped";
    if (const std::string problem = harness::pseudoTerminalProblem(); !problem.empty())
      FAIL() << problem;
    folderHolder_ = std::make_unique<harness::TemporaryFolder>();
    folder_ = folderHolder_->path();
    write("CONFIG.CTL", configCtlWithBoards({"General", "Sales"}));
  }
  void TearDown() override {
    pane_.reset();
    folderHolder_.reset();
  }

  void write(const std::string& name, const std::string& bytes) {
    folderHolder_->write(name, bytes);
  }
  // zib.ctl becomes the long control file.
  void useLongControlFile() {
    fs::remove(folder_ / "zib.ctl");
    fs::create_symlink(longFolder_->at("long.ctl"), folder_ / "zib.ctl");
  }

  // Starts the checker in a pane with the arguments (shell words) under the locale. When it
  // ends, the pane shows its exit code and whether the terminal's modes are as before it.
  void start(const std::string& arguments = "", const std::string& locale = "C.UTF-8",
             int width = 80, int height = 25) {
    write("run.sh", "cd " + shellQuoted(folder_.string()) +
                        "\n"
                        "trap true INT QUIT\n" +
                        (holdStart_ ? "stty -echo -icanon\n" : "") + "stty -g > .modes-before\n" +
                        (holdStart_ ? "while [ ! -e .go ]; do sleep 0.02; done\n" : "") + limits_ +
                        "LC_ALL=" + locale + " " + environment_ +
                        " sh -c 'echo $$ > .pid; exec \"$0\" \"$@\"' " + ZOVIDA_BINARY + " " +
                        arguments +
                        "\n"
                        "code=$?\n"
                        "stty -g > .modes-after\n"
                        "if cmp -s .modes-before .modes-after; then modes=restored; "
                        "else modes=changed; fi\n"
                        "printf '[exit %s, modes %s]' $code $modes\n"
                        "exec sleep 600\n");
    pane_ = std::make_unique<TmuxPane>("sh " + (folder_ / "run.sh").string(), width, height);
    startAgain_ = [=, this] { start(arguments, locale, width, height); };
  }
  // Waits until the run has ended; returns the whole screen then.
  std::string ended() { return wholeScreen(pane_->waitFor("[exit ")); }
  // Waits until a long run is reading lines; returns the whole screen then.
  std::string reading(int rows = kScreenRows) {
    return wholeScreen(pane_->waitUntil(showsCounter), rows);
  }

  // Sends a signal to the checker.
  void signal(int number) {
    const int pid = checkerPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, number), 0);
  }

  int checkerPid() const {
    int pid = 0;
    std::ifstream(folder_ / ".pid") >> pid;
    return pid;
  }

  // Stops the checker once it reads lines, has keys typed, and lets it go on once they have
  // reached it: so the keys come in the middle of the run, however fast it runs. Returns the
  // screen seen before the keys.
  std::string typeDuringRun(const std::string& keys, int rows = kScreenRows, int bytes = 1) {
    const std::string screen = stopWhileReading(rows);
    typeWhileStopped(keys, bytes);
    return screen;
  }

  // Stops the checker (waiting at a prompt), has keys typed, and lets it go on once they have
  // reached it: so they arrive together.
  void typeTogether(const std::string& keys) {
    EXPECT_TRUE(stopChecker()) << "the checker ended before the keys";
    typeWhileStopped(keys);
  }

  // Stops the checker once it reads lines and returns the screen seen then.
  std::string stopWhileReading(int rows = kScreenRows) {
    std::string screen;
    whileInTheMiddle([&] {
      screen = reading(rows);
      return stopChecker();
    });
    return screen;
  }

  // Sends SIGSTOP and waits until the checker is stopped; false when it ended first.
  bool stopChecker() {
    ::kill(checkerPid(), SIGSTOP);
    return waitUntil([&] { return processState() != 'R' && processState() != 'S'; }) &&
           processState() == 'T';
  }

  // Types keys (tmux send-keys arguments) into the stopped checker's terminal and lets it go on
  // once that many bytes wait there, or the signal a key makes (Ctrl+C) waits for the checker.
  void typeWhileStopped(const std::string& keys, int bytes = 1) {
    pane_->sendKeys(keys);
    EXPECT_TRUE(waitUntil([&] { return waitingBytes() >= bytes || signalPending(SIGINT); }))
        << "the keys did not reach the terminal";
    signal(SIGCONT);
  }

  // Does attempt() until it returns true, that is until it has seen the run in its middle. On a
  // loaded machine a long run can end before the test has done its part: then the run is
  // started again, as it was, a few times.
  void whileInTheMiddle(const std::function<bool()>& attempt) {
    constexpr int kAttempts = 5;
    for (int attempts = 1; !attempt(); ++attempts) {
      if (attempts == kAttempts) {
        ADD_FAILURE() << "the run ended each time before the test was done in its middle";
        return;
      }
      startAgain_();
    }
  }

  static bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // How many typed bytes wait in the pane's terminal.
  int waitingBytes() const {
    std::string tty = pane_->tmux("display -p '#{pane_tty}'");
    tty.erase(tty.find_last_not_of('\n') + 1);
    const int fd = ::open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    int waiting = 0;
    if (fd >= 0) {
      ::ioctl(fd, FIONREAD, &waiting);
      ::close(fd);
    }
    return waiting;
  }
  // The checker's state (harness::processState).
  char processState() const { return harness::processState(checkerPid()); }
  // True iff the signal waits for the (stopped) checker.
  bool signalPending(int number) const {
    std::ifstream status("/proc/" + std::to_string(checkerPid()) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
      const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      if (mask & (1ULL << (number - 1))) return true;
    }
    return false;
  }

  static inline std::unique_ptr<harness::TemporaryFolder> longFolder_;
  // The checker starts only once the file .go exists, so keys can be typed ahead of it (unechoed,
  // and readable at once so the test can see them waiting).
  bool holdStart_ = false;
  std::string environment_;           // NAME=value settings (shell words) for the checker
  std::function<void()> startAgain_;  // start() as last called
  std::string limits_;                // ulimit lines run before the checker starts
  std::unique_ptr<harness::TemporaryFolder> folderHolder_;
  fs::path folder_;
  std::unique_ptr<TmuxPane> pane_;
};

// A control file whose second line is a RESTRICT inside a RESTRICT block: one block error
// report with its prompt.
class TerminalReport : public TerminalEndToEnd {
 protected:
  void SetUp() override {
    TerminalEndToEnd::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    write("zib.ctl", "RESTRICT 1\r\nRESTRICT 50\r\nENDRESTRICT\r\n");
  }
  // The screen while the prompt of the report on a line waits, with what follows the prompt on
  // row 23.
  static std::string reportScreen(const std::string& afterPrompt = "",
                                  const std::string& echo = "RESTRICT 50", int line = 2) {
    return screenOf(
        {kBanner,
         kVersionLine,
         kTwoBoardsFound,
         "= Reading ZIB.CTL... " + std::to_string(line),
         harness::kSeparatorGlyphs,
         "Block error in line# " + std::to_string(line),
         "",
         echo,
         "",
         " RESTRICT statement found inside of another RESTRICT statement. This normally",
         " points to a missing or misspelled ENDRESTRICT statment above this line.",
         harness::kSeparatorGlyphs,
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "",
         "<C>ontinue, <S>top? " + afterPrompt});
  }
  std::string prompt() { return wholeScreen(pane_->waitFor("<C>ontinue, <S>top?")); }
  // The screen after Stop at the prompt, with the shell's line under it.
  static std::string stoppedScreen(const std::string& echo = "RESTRICT 50", int line = 2) {
    std::string expected = reportScreen("S", echo, line);
    expected.replace(expected.rfind('\n'), 1, std::string(kRestored) + "\n");
    return expected;
  }
};

}  // namespace zovida::e2e
