// The real binary on a terminal, in tmux: whole screens while it runs and after it ends, keys
// sent as a person types them, and the terminal's modes compared before and after each run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "driver/run_test_support.h"
#include "tmux_pane.h"

namespace zovida::e2e {
namespace {

namespace fs = std::filesystem;
using harness::configCtlWithBoards;
using harness::screenOf;

constexpr char kBanner[] = "ZOVIDA 0.4";
constexpr char kTwoBoards[] =
    "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.";
constexpr char kTwoBoardsFound[] = " 2 message areas found.";
constexpr char kRestored[] = "[exit 0, modes restored]";

// The progress counter changes while a run goes on: it is compared as "N".
std::string counterAsN(std::string screen) {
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
bool showsCounter(const std::string& screen) { return counterAsN(screen) != screen; }

// A captured screen padded to whole rows, so that it compares with screenOf().
std::string wholeScreen(std::string captured, int rows = kScreenRows) {
  int count = 0;
  for (char c : captured) count += c == '\n';
  for (; count < rows; ++count) captured += '\n';
  return captured;
}

class TerminalEndToEnd : public ::testing::Test {
 protected:
  // One long control file for every test that needs a run lasting a few seconds.
  static void SetUpTestSuite() {
    if (!tmuxAvailable()) return;
    char pattern[] = "/tmp/zovida-e2e-long-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    longFolder_ = pattern;
    std::ofstream file(longFolder_ / "long.ctl", std::ios::binary);
    const std::string block = [] {
      std::string lines;
      for (int i = 0; i < 1000; ++i) lines += "MAXLIMIT 5\r\n";
      return lines;
    }();
    for (int i = 0; i < 4000; ++i) file << block;
  }
  static void TearDownTestSuite() {
    if (!longFolder_.empty()) fs::remove_all(longFolder_);
  }

  void SetUp() override {
    if (!tmuxAvailable())
      GTEST_SKIP() << "tmux is not installed: terminal end-to-end tests skipped";
    if (const std::string problem = harness::pseudoTerminalProblem(); !problem.empty())
      FAIL() << problem;
    char pattern[] = "/tmp/zovida-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    write("CONFIG.CTL", configCtlWithBoards({"General", "Sales"}));
  }
  void TearDown() override {
    pane_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  void useLongControlFile() { fs::create_symlink(longFolder_ / "long.ctl", folder_ / "zib.ctl"); }

  // Starts the checker in a pane with the arguments (shell words) under the locale. When it
  // ends, the pane shows its exit code and whether the terminal's modes are as before it.
  void start(const std::string& arguments = "", const std::string& locale = "C.UTF-8",
             int width = 80, int height = 25) {
    write("run.sh", "cd " + shellQuoted(folder_.string()) +
                        "\n"
                        "trap true INT\n" +
                        (holdStart_ ? "stty -echo -icanon\n" : "") + "stty -g > .modes-before\n" +
                        (holdStart_ ? "while [ ! -e .go ]; do sleep 0.02; done\n" : "") +
                        "LC_ALL=" + locale + " sh -c 'echo $$ > .pid; exec \"$0\" \"$@\"' " +
                        ZOVIDA_BINARY + " " + arguments +
                        "\n"
                        "code=$?\n"
                        "stty -g > .modes-after\n"
                        "if cmp -s .modes-before .modes-after; then modes=restored; "
                        "else modes=changed; fi\n"
                        "printf '[exit %s, modes %s]' $code $modes\n"
                        "exec sleep 600\n");
    pane_ = std::make_unique<TmuxPane>("sh " + (folder_ / "run.sh").string(), width, height);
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
  std::string typeDuringRun(const std::string& keys, int rows = kScreenRows) {
    const std::string screen = reading(rows);
    signal(SIGSTOP);
    pane_->sendKeys(keys);
    EXPECT_TRUE(waitUntil([&] { return inputWaiting() || signalPending(SIGINT); }))
        << "the keys did not reach the terminal";
    signal(SIGCONT);
    return screen;
  }

  static bool waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // True iff typed bytes wait in the pane's terminal.
  bool inputWaiting() const {
    std::string tty = pane_->tmux("display -p '#{pane_tty}'");
    tty.erase(tty.find_last_not_of('\n') + 1);
    const int fd = ::open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    int waiting = 0;
    if (fd >= 0) {
      ::ioctl(fd, FIONREAD, &waiting);
      ::close(fd);
    }
    return waiting > 0;
  }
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

  static inline fs::path longFolder_;
  // The checker starts only once the file .go exists, so keys can be typed ahead of it (unechoed,
  // and readable at once so the test can see them waiting).
  bool holdStart_ = false;
  fs::path folder_;
  std::unique_ptr<TmuxPane> pane_;
};

TEST_F(TerminalEndToEnd, FinalScreenStaysAboveThePrompt) {
  write("zib.ctl", "; comment\r\nSYSOP Jane\r\nMAXLIMIT 5\r\n");
  start();
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... 3",
                               "Done.", kRestored}));
}

TEST_F(TerminalEndToEnd, EscDuringALongRunAborts) {
  useLongControlFile();
  start();
  EXPECT_EQ(counterAsN(typeDuringRun("Escape")),
            screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... N"}));
  EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kTwoBoards, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N Abort!", kRestored}));
}

TEST_F(TerminalEndToEnd, CursorAndFunctionKeysDuringALongRunDoNotAbort) {
  useLongControlFile();
  start();
  typeDuringRun("Up Down Left Right Home End PageUp PageDown IC DC F1 F10 F12 C-Up S-Left");
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... 4000000",
                               "Done.", kRestored}));
}

TEST_F(TerminalEndToEnd, CtrlCEndsTheRunWithNoMessage) {
  useLongControlFile();
  start();
  typeDuringRun("C-c");
  EXPECT_EQ(counterAsN(ended()),
            screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... N", kRestored}));
}

// A name holding a clear-screen sequence and a window-title sequence: each byte is shown as its
// glyph, while the run draws and in the final screen, and the terminal obeys neither.
TEST_F(TerminalEndToEnd, EscapeSequencesAreShownAsGlyphs) {
  const std::string name = "\x1b[2J\x1b]0;HACKED\x07.ctl";
  fs::create_symlink(longFolder_ / "long.ctl", folder_ / name);
  start(shellQuoted(name));
  const std::string titleBefore = pane_->tmux("display -p '#{pane_title}'");
  const std::string notice = "= Reading \u2190[2J\u2190]0;HACKED\u2022.CTL... N";
  EXPECT_EQ(counterAsN(typeDuringRun("Escape")),
            screenOf({kBanner, kTwoBoards, kTwoBoardsFound, notice}));
  EXPECT_EQ(counterAsN(ended()),
            screenOf({kBanner, kTwoBoards, kTwoBoardsFound, notice + " Abort!", kRestored}));
  EXPECT_EQ(pane_->tmux("display -p '#{pane_title}'"), titleBefore);
}

TEST_F(TerminalEndToEnd, LocaleWithoutUtf8ShowsAsciiLookAlikes) {
  const std::string name = "\x1b[2J\x1b]0;HACKED\x07.ctl";
  write(name, "MAXLIMIT 5\r\n");
  start(shellQuoted(name), "C");
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound,
                               "= Reading <[2J<]0;HACKED*.CTL... 1", "Done.", kRestored}));
}

TEST_F(TerminalEndToEnd, MissingConfigCtlEndsWithTwo) {
  fs::remove(folder_ / "CONFIG.CTL");
  write("zib.ctl", "");
  start();
  EXPECT_EQ(ended(),
            screenOf({kBanner, "WARNING: CONFIG.CTL is not found.", "[exit 2, modes restored]"}));
}

TEST_F(TerminalEndToEnd, UsageText) {
  start("'?'");
  EXPECT_EQ(ended(),
            screenOf({kBanner, "", "Command: ZEDORURU <zibfile.ctl>", "",
                      "The default is ZIB.CTL if not given on the command line.", kRestored}));
}

TEST_F(TerminalEndToEnd, SmallTerminalShowsTheTopLeftAndANotice) {
  useLongControlFile();
  start("", "C.UTF-8", 60, 12);
  EXPECT_EQ(counterAsN(typeDuringRun("Escape", 12)),
            "ZOVIDA 0.4\n"
            "Reading message board names from CONFIG.CTL file which is VE\n" +
                std::string(kTwoBoardsFound) +
                "\n"
                "= Reading ZIB.CTL... N\n" +
                std::string(7, '\n') +
                "Terminal 60x12 is smaller than 80x25: showing the top left.\n");
  EXPECT_NE(pane_->waitFor("[exit 0, modes restored]").find("Abort!"), std::string::npos);
}

// Standard input that is not a terminal gives the keys, typed ahead; the screen is the terminal.
// CONFIG.CTL holds three records, each followed by a poll: the third takes the ESC.
TEST_F(TerminalEndToEnd, KeysFromStandardInputWhenItIsNoTerminal) {
  useLongControlFile();
  write(".keys", "xy\x1b");
  start("< .keys");
  EXPECT_EQ(ended(),
            screenOf({kBanner, "Reading message board names from CONFIG.CTL file which is Abort",
                      kRestored}));
}

// Keys typed before the checker starts wait for the polls, one key each: CONFIG.CTL holds three
// records, each followed by a poll; the first takes the x, the second the ESC.
TEST_F(TerminalEndToEnd, KeysTypedBeforeTheStartWaitForThePolls) {
  useLongControlFile();
  holdStart_ = true;
  start();
  pane_->sendKeys("x Escape");
  EXPECT_TRUE(waitUntil([&] { return inputWaiting(); }));
  write(".go", "");
  EXPECT_EQ(ended(),
            screenOf({kBanner, "Reading message board names from CONFIG.CTL file which is Abort",
                      "[exit 0, modes restored]"}));
}

// SIGTERM, SIGHUP and SIGQUIT end the run at once with 128 + the signal's number.
TEST_F(TerminalEndToEnd, EndSignalsEndTheRunWithTheTerminalRestored) {
  useLongControlFile();
  for (int number : {SIGTERM, SIGHUP, SIGQUIT}) {
    start();
    reading();
    signal(number);
    EXPECT_EQ(counterAsN(ended()),
              screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... N",
                        "[exit " + std::to_string(128 + number) + ", modes restored]"}))
        << "signal " << number;
  }
}

// Ctrl+Z gives the terminal back; a key typed with it is not lost and ends the run once it goes
// on. The checker runs under a shell with
// job control, as from a prompt, which waits until the test lets the stopped job go on.
TEST_F(TerminalEndToEnd, CtrlZSuspendsAndTheRunGoesOnWithItsKeys) {
  useLongControlFile();
  write("run.sh",
        "cd " + shellQuoted(folder_.string()) +
            "\n"
            "set -m\n"
            "stty -g > .modes-before\n"
            "LC_ALL=C.UTF-8 " ZOVIDA_BINARY
            "\n"
            "echo \"[stopped $?]\"\n"
            "stty -g > .modes-stopped\n"
            "while [ ! -e .go-on ]; do sleep 0.02; done\n"
            "fg > /dev/null\n"
            "code=$?\n"
            "stty -g > .modes-after\n"
            "if cmp -s .modes-before .modes-stopped && cmp -s .modes-before .modes-after; "
            "then modes=restored; else modes=changed; fi\n"
            "printf '[exit %s, modes %s]' $code $modes\n"
            "exec sleep 600\n");
  pane_ = std::make_unique<TmuxPane>("bash " + (folder_ / "run.sh").string());
  reading();
  pane_->sendKeys("Escape C-z");
  EXPECT_EQ(wholeScreen(pane_->waitFor("[stopped")), screenOf({"[stopped 148]"}));
  write(".go-on", "");
  EXPECT_EQ(counterAsN(ended()), screenOf({"[stopped 148]", kBanner, kTwoBoards, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N Abort!", kRestored}));
}

TEST_F(TerminalEndToEnd, ResizeRedraws) {
  useLongControlFile();
  start();
  reading();
  signal(SIGSTOP);
  pane_->tmux("resize-window -x 70 -y 20");
  signal(SIGCONT);
  EXPECT_EQ(counterAsN(wholeScreen(pane_->waitFor("Terminal 70x20"), 20)),
            "ZOVIDA 0.4\n"
            "Reading message board names from CONFIG.CTL file which is VELM 2.3 for\n" +
                std::string(kTwoBoardsFound) +
                "\n"
                "= Reading ZIB.CTL... N\n" +
                std::string(15, '\n') +
                "Terminal 70x20 is smaller than 80x25: showing the top left.\n");
  pane_->waitFor("[exit ");
}

// A control file whose second line is a RESTRICT inside a RESTRICT block: one block error
// report with its prompt.
class TerminalReport : public TerminalEndToEnd {
 protected:
  void SetUp() override {
    TerminalEndToEnd::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    write("zib.ctl", "RESTRICT 1\r\nRESTRICT 50\r\nENDRESTRICT\r\n");
  }
  // The screen while the prompt waits, with what follows the prompt on row 23.
  static std::string reportScreen(const std::string& afterPrompt = "",
                                  const std::string& echo = "RESTRICT 50") {
    const std::string separator = [] {
      std::string line;
      for (int i = 0; i < 79; ++i) line += "\u2500";
      return line;
    }();
    return screenOf(
        {kBanner,
         kTwoBoards,
         kTwoBoardsFound,
         "= Reading ZIB.CTL... 2",
         separator,
         "Block error in line# 2",
         "",
         echo,
         "",
         " RESTRICT statement found inside of another RESTRICT statement. This normally",
         " points to a missing or misspelled ENDRESTRICT statment above this line.",
         separator,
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
};

TEST_F(TerminalReport, ContinueWipesTheReportAndTheRunGoesOn) {
  start();
  EXPECT_EQ(prompt(), reportScreen());
  pane_->sendKeys("c");
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... 3",
                               "1 errors found.", kRestored}));
}

// Stop leaves the prompt row with its S and an empty row under it; the shell prompt follows.
TEST_F(TerminalReport, StopEndsTheRun) {
  start();
  prompt();
  pane_->sendKeys("s");
  std::string expected = reportScreen("S");
  expected.replace(expected.rfind('\n'), 1, std::string(kRestored) + "\n");
  EXPECT_EQ(ended(), expected);
}

TEST_F(TerminalReport, ArrowKeyAtThePromptStops) {
  start();
  prompt();
  pane_->sendKeys("Up");
  std::string expected = reportScreen("S");
  expected.replace(expected.rfind('\n'), 1, std::string(kRestored) + "\n");
  EXPECT_EQ(ended(), expected);
}

// In a terminal the Ctrl+C keystroke is itself the next key: at a prompt it ends the run at once,
// with nothing shown after the prompt.
TEST_F(TerminalReport, CtrlCAtThePromptEndsTheRunAtOnce) {
  start();
  prompt();
  pane_->sendKeys("C-c");
  std::string expected = reportScreen();
  expected.replace(expected.size() - 2, 2, std::string(kRestored) + "\n\n");
  EXPECT_EQ(ended(), expected);
}

// A control-file line with a clear-screen and a window-title sequence, echoed in a report: every
// byte is shown as its glyph and the terminal obeys neither.
TEST_F(TerminalReport, EscapeSequencesInAnEchoedLineAreShownAsGlyphs) {
  write("zib.ctl", "RESTRICT 1\r\nRESTRICT \x1b[2J\x1b]0;HACKED\x07\r\n");
  start();
  const std::string titleBefore = pane_->tmux("display -p '#{pane_title}'");
  EXPECT_EQ(prompt(), reportScreen("", "RESTRICT \u2190[2J\u2190]0;HACKED\u2022"));
  EXPECT_EQ(pane_->tmux("display -p '#{pane_title}'"), titleBefore);
  pane_->sendKeys("c");
  EXPECT_EQ(ended(), screenOf({kBanner, kTwoBoards, kTwoBoardsFound, "= Reading ZIB.CTL... 2",
                               "WARNING: RESTRICT was used without a matching ENDRESTRICT.",
                               "1 errors found.", kRestored}));
}

TEST_F(TerminalReport, ResizeRedrawsThePrompt) {
  start();
  prompt();
  pane_->tmux("resize-window -x 70 -y 20");
  pane_->waitFor("Terminal 70x20");
  pane_->tmux("resize-window -x 100 -y 30");
  const std::string screen = pane_->waitUntil([](const std::string& s) {
    return s.find("Terminal 70x20") == std::string::npos &&
           s.find("<C>ontinue") != std::string::npos;
  });
  EXPECT_EQ(wholeScreen(screen, 30), reportScreen() + std::string(5, '\n'));
  pane_->sendKeys("c");
  ended();
}

}  // namespace
}  // namespace zovida::e2e
