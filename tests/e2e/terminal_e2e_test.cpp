// The real binary on a terminal, in tmux: whole screens while it runs and after it ends, keys
// sent as a person types them, and the terminal's modes compared before and after each run.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <thread>

#include "terminal_fixture.h"

namespace zovida::e2e {
namespace {

// A long run's screen while it reads lines, on a terminal smaller than 80x25: the top left of
// the screen, and on the last row the notice.
std::string readingOnASmallTerminal(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return std::string(kBanner) + "\n" + std::string(kVersionLine).substr(0, width) + "\n" +
         kTwoBoardsFound + "\n= Reading ZIB.CTL... N\n" + std::string(height - 5, '\n') +
         "Terminal " + size + " is smaller than 80x25: showing the top left.\n";
}

TEST_F(TerminalEndToEnd, FinalScreenStaysAboveThePrompt) {
  write("zib.ctl", "; comment\r\nSYSOP Jane\r\nMAXLIMIT 5\r\n");
  start();
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 3",
                               "Done.", kRestored}));
}

TEST_F(TerminalEndToEnd, EmulatorConfProblemsFollowTheFinalScreen) {
  write("zib.ctl", "MAXLIMIT 5\r\n");
  write("emu.conf", "[autoexec]\nmount c\n");
  environment_ = "ZOVIDA_DOSBOX_CONF=emu.conf";
  start();
  // The message is longer than a row, so the terminal wraps it.
  const std::string said =
      "zedoruru: emu.conf:2: mount line not understood (no folder for drive c); it maps no drive";
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 1",
                               "Done.", said.substr(0, 80), said.substr(80), kRestored}));
}

// A file saved with LF line ends is one line to the door and on the screen; what that means is
// said below the final screen, naming the file as the search found it (its DOS name).
TEST_F(TerminalEndToEnd, LfLineEndsAreSaidBelowTheFinalScreen) {
  write("zib.ctl", "SYSOP Jane\nMAXLIMIT 5\n");
  start();
  const std::string said =
      "zedoruru: ZIB.CTL:1: line end of LF alone, which the door does not end a line at: it "
      "reads the 2 lines from here as one line; give the file CR LF line ends (unix2dos FILE, "
      "or sed -i 's/$/\\r/' FILE)";
  EXPECT_EQ(ended(),
            screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 1", "Done.",
                      said.substr(0, 80), said.substr(80, 80), said.substr(160), kRestored}));
}

TEST_F(TerminalEndToEnd, OutOfMemoryKeepsTheFinalScreenAndSaysSo) {
  limits_ = "ulimit -v 51200\n";
  // A sanitizer build reserves more address space than that before main.
  const std::string probe =
      "(ulimit -v 51200 && exec " + shellQuoted(ZOVIDA_BINARY) + " --version) > /dev/null 2>&1";
  if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "the checker cannot start in 50 MiB here";
  write("zib.ctl", "MAXLIMIT 5\r\nMSGAREA 1 " + std::string(std::size_t{60} << 20, 'T') + "\r\n");
  start();
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 1",
                               "zedoruru: Not enough memory reading line 2 of ZIB.CTL",
                               "[exit 1, modes restored]"}));
}

TEST_F(TerminalEndToEnd, EscDuringALongRunAborts) {
  useLongControlFile();
  start();
  EXPECT_EQ(counterAsN(typeDuringRun("Escape")),
            screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... N"}));
  EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N Abort!", kRestored}));
}

TEST_F(TerminalEndToEnd, CtrlCEndsTheRunWithNoMessage) {
  useLongControlFile();
  start();
  typeDuringRun("C-c");
  EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N", kRestored}));
}

// A name holding a clear-screen sequence and a window-title sequence: each byte is shown as its
// glyph, while the run draws and in the final screen, and the terminal obeys neither.
TEST_F(TerminalEndToEnd, EscapeSequencesAreShownAsGlyphs) {
  // Longer than 8.3: the long view finds it by this name.
  environment_ = "ZOVIDA_LONG_NAMES=1";
  const std::string name = "\x1b[2J\x1b]0;HACKED\x07.ctl";
  fs::create_symlink(longFolder_->at("long.ctl"), folder_ / name);
  start(shellQuoted(name));
  const std::string titleBefore = pane_->tmux("display -p '#{pane_title}'");
  const std::string notice = "= Reading \u2190[2J\u2190]0;HACKED\u2022.CTL... N";
  EXPECT_EQ(counterAsN(typeDuringRun("Escape")),
            screenOf({kBanner, kVersionLine, kTwoBoardsFound, notice}));
  EXPECT_EQ(counterAsN(ended()),
            screenOf({kBanner, kVersionLine, kTwoBoardsFound, notice + " Abort!", kRestored}));
  EXPECT_EQ(pane_->tmux("display -p '#{pane_title}'"), titleBefore);
}

TEST_F(TerminalEndToEnd, LocaleWithoutUtf8ShowsAsciiLookAlikes) {
  // Longer than 8.3: the long view finds it by this name.
  environment_ = "ZOVIDA_LONG_NAMES=1";
  const std::string name = "\x1b[2J\x1b]0;HACKED\x07.ctl";
  write(name, "MAXLIMIT 5\r\n");
  start(shellQuoted(name), "C");
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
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
  EXPECT_EQ(counterAsN(typeDuringRun("Escape", 12)), readingOnASmallTerminal(60, 12));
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
  EXPECT_TRUE(waitUntil([&] { return waitingBytes() > 0; }));
  write(".go", "");
  EXPECT_EQ(ended(),
            screenOf({kBanner, "Reading message board names from CONFIG.CTL file which is Abort",
                      "[exit 0, modes restored]"}));
}

// Ctrl+Z gives the terminal back; a key typed with it is not lost and ends the run once it goes
// on. The checker runs under a shell with job control, as from a prompt, which waits until the
// test lets the stopped job go on. The keys are typed while the checker runs, not while it is
// held with SIGSTOP: that shell would see the stop, and SIGCONT throws away a pending SIGTSTP.
// Ctrl+Z as xterm's modifyOtherKeys and the "CSI u" form send it does the same.
TEST_F(TerminalEndToEnd, CtrlZSuspendsAndTheRunGoesOnWithItsKeys) {
  useLongControlFile();
  for (const char* keys :
       {"Escape C-z", "-H 1b 5b 32 37 3b 35 3b 31 32 32 7e 1b", "-H 1b 5b 31 32 32 3b 35 75 1b"}) {
    SCOPED_TRACE(keys);
    fs::remove(folder_ / ".go-on");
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
    startAgain_ = [this] {
      pane_ = std::make_unique<TmuxPane>("bash " + (folder_ / "run.sh").string());
    };
    startAgain_();
    std::string stopped;
    // When the run reached its end before the keys, it ends with 0 and is not stopped.
    whileInTheMiddle([&] {
      reading();
      pane_->sendKeys(keys);
      stopped = wholeScreen(pane_->waitFor("[stopped"));
      return stopped.find("[stopped 0]") == std::string::npos;
    });
    EXPECT_EQ(stopped, screenOf({"[stopped 148]"}));
    write(".go-on", "");
    EXPECT_EQ(counterAsN(ended()),
              screenOf({"[stopped 148]", kBanner, kVersionLine, kTwoBoardsFound,
                        "= Reading ZIB.CTL... N Abort!", kRestored}));
  }
}

TEST_F(TerminalEndToEnd, ResizeRedraws) {
  useLongControlFile();
  start();
  std::string redrawn;
  // The redrawn screen counts only when it was seen before the run reached its end.
  whileInTheMiddle([&] {
    stopWhileReading();
    pane_->tmux("resize-window -x 70 -y 20");
    signal(SIGCONT);
    redrawn = pane_->waitUntil([](const std::string& screen) {
      return screen.find("Terminal 70x20") != std::string::npos ||
             screen.find("[exit ") != std::string::npos;
    });
    return redrawn.find("Done.") == std::string::npos &&
           redrawn.find("[exit ") == std::string::npos;
  });
  EXPECT_EQ(counterAsN(wholeScreen(redrawn, 20)), readingOnASmallTerminal(70, 20));
  pane_->waitFor("[exit ");
}

TEST_F(TerminalReport, ContinueWipesTheReportAndTheRunGoesOn) {
  start();
  EXPECT_EQ(prompt(), reportScreen());
  pane_->sendKeys("c");
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 3",
                               "1 errors found.", kRestored}));
}

// Any key but C stops, a plain key or an extended one: the prompt row shows its S with an empty
// row under it, and the shell prompt follows.
TEST_F(TerminalReport, KeysOtherThanCStopTheRun) {
  for (const char* key : {"s", "Up"}) {
    start();
    prompt();
    pane_->sendKeys(key);
    EXPECT_EQ(ended(), stoppedScreen()) << key;
  }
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
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL... 2",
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
