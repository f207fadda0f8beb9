// Keys on the real terminal, in tmux: one key per keystroke (modified keys, Alt, sequences the
// checker does not know), and keys typed together taken by the polls one by one, in order.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "terminal_fixture.h"

namespace zovida::e2e {
namespace {

using TerminalKeys = TerminalReport;

// Each is one key other than C, so it answers the prompt with Stop. The last two are sequences no
// terminal key sends: still one key each.
TEST_F(TerminalKeys, EveryModifiedKeyAtAPromptStops) {
  const char* const keys[] = {
      "S-F1",
      "C-F1",
      "M-F1",
      "S-F5",
      "C-F10",
      "M-F10",
      "S-F11",
      "C-F11",
      "M-F12",
      "S-Up",
      "C-Up",
      "M-Up",
      "C-Down",
      "M-Down",
      "C-Left",
      "M-Left",
      "C-Right",
      "M-Right",
      "C-Home",
      "C-End",
      "C-PPage",
      "C-NPage",
      "S-IC",
      "C-DC",
      "M-x",
      "M-X",
      "M-1",
      "M-[",
      "M-Enter",
      "M-BSpace",
      "BTab",
      "M-Tab",
      "-H 1b 5b 39 39 7e",  // ESC [ 9 9 ~
      "-H 1b 5b 3f 31 68",  // ESC [ ? 1 h
  };
  for (const char* key : keys) {
    start();
    prompt();
    pane_->sendKeys(key);
    EXPECT_EQ(ended(), stoppedScreen()) << "key " << key;
  }
}

// Cursor, function and editing keys, plain and modified, Alt keys and a sequence no key sends:
// none is ESC, so the polls take them one by one and the run goes on to its end.
TEST_F(TerminalKeys, KeysOtherThanEscDuringALongRunDoNotAbort) {
  useLongControlFile();
  start();
  // The unknown sequence is given in hex, by a second tmux command (";" between the two).
  typeDuringRun(
      "Up Down Left Right Home End PageUp PageDown IC DC F1 F10 F12 C-Up S-Left "
      "M-x S-F5 M-[ M-Left C-F12 M-0 \\; send-keys -H 1b 5b 39 39 7e");
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                               "= Reading ZIB.CTL... 9999999", "Done.", kRestored}));
}

// A paste of many keys (most of what the terminal holds) during the run: each poll takes one,
// and the ESC after them still aborts.
TEST_F(TerminalKeys, AManyKeysPasteIsTakenKeyByKey) {
  useLongControlFile();
  start();
  // The ESC is typed with them, by a second tmux command, and let go only once it waits too.
  typeDuringRun("-l " + std::string(3'000, 'x') + " \\; send-keys Escape", kScreenRows, 3'001);
  EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N Abort!", kRestored}));
}

// The C answers the prompt on line 2 of 4 and the poll after that line takes the ESC at once:
// it is not lost to the end of the file.
TEST_F(TerminalKeys, ContinueAndEscTypedTogetherAtAPromptAbort) {
  write("zib.ctl", "RESTRICT 1\r\nRESTRICT 50\r\nMAXLIMIT 5\r\nENDRESTRICT\r\n");
  start();
  prompt();
  typeTogether("c Escape");
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound, "= Reading ZIB.CTL...Abort!",
                               kRestored}));
}

// The first c answers the prompt, the poll after its line swallows the second, and the prompt of
// the next line waits for a key of its own.
TEST_F(TerminalKeys, TwoKeysTypedTogetherAtAPromptAreTakenOneByOne) {
  write("zib.ctl", "RESTRICT 1\r\nRESTRICT 50\r\nRESTRICT 60\r\n");
  start();
  prompt();
  typeTogether("c c");
  const std::string nextPrompt = reportScreen("", "RESTRICT 60", 3);
  EXPECT_EQ(wholeScreen(pane_->waitFor("line# 3")), nextPrompt);
  // Had the second c been left for this prompt, the run would go on to its end; once the checker
  // sleeps waiting for a key, it has none.
  EXPECT_TRUE(waitUntil([&] {
    return harness::waitsInPoll(checkerPid()) ||
           pane_->capture().find("[exit ") != std::string::npos;
  }));
  EXPECT_EQ(wholeScreen(pane_->capture()), nextPrompt);
  pane_->sendKeys("s");
  EXPECT_EQ(ended(), stoppedScreen("RESTRICT 60", 3));
}

// Alt+ESC: the terminals that send Alt as ESC send it as ESC ESC, in one write. It is one key,
// not ESC, so the run goes on to its end.
TEST_F(TerminalKeys, AltEscDuringALongRunDoesNotAbort) {
  useLongControlFile();
  start();
  typeDuringRun("-H 1b 1b", kScreenRows, 2);
  EXPECT_EQ(ended(), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                               "= Reading ZIB.CTL... 9999999", "Done.", kRestored}));
}

// Two ESCs typed one by one are two keys, even when the second comes within the ESC delay: the
// long delay keeps the checker waiting on the first until the second has come in a read of its
// own.
TEST_F(TerminalKeys, TwoEscsTypedOneByOneAbort) {
  environment_ = "ESCDELAY=5000";
  useLongControlFile();
  start();
  typeDuringRun("Escape");
  EXPECT_TRUE(waitUntil([&] { return waitingBytes() == 0; })) << "the checker read no ESC";
  pane_->sendKeys("Escape");
  EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                           "= Reading ZIB.CTL... N Abort!", kRestored}));
}

// With xterm's modifyOtherKeys (or the "CSI u" form) Ctrl+C, Ctrl+Z and Ctrl+\ come as
// sequences; each acts as its keystroke does in a terminal without that mode, whose byte (the
// first of each list) the terminal turns into a signal.
const char* const kCtrlC[] = {"-H 03", "-H 1b 5b 32 37 3b 35 3b 39 39 7e",  // CSI 27;5;99~
                              "-H 1b 5b 39 39 3b 35 75",                    // CSI 99;5u
                              "-H 1b 5b 32 37 3b 36 3b 36 37 7e"};          // Ctrl+Shift+C
const char* const kCtrlBackslash[] = {"-H 1c", "-H 1b 5b 32 37 3b 35 3b 39 32 7e",
                                      "-H 1b 5b 39 32 3b 35 75"};

TEST_F(TerminalKeys, CtrlCAsASequenceEndsTheRunAtOnce) {
  useLongControlFile();
  for (const char* keys : kCtrlC) {
    start();
    typeDuringRun(keys);
    EXPECT_EQ(counterAsN(ended()), screenOf({kBanner, kVersionLine, kTwoBoardsFound,
                                             "= Reading ZIB.CTL... N", kRestored}))
        << keys;
  }
}

TEST_F(TerminalKeys, CtrlCAsASequenceAtAPromptEndsTheRunAtOnce) {
  std::string expected = reportScreen();
  expected.replace(expected.size() - 2, 2, std::string(kRestored) + "\n\n");
  for (const char* keys : kCtrlC) {
    start();
    prompt();
    pane_->sendKeys(keys);
    EXPECT_EQ(ended(), expected) << keys;
  }
}

TEST_F(TerminalKeys, CtrlBackslashAsASequenceQuits) {
  std::string expected = reportScreen();
  expected.replace(expected.size() - 2, 2,
                   "[exit " + std::to_string(128 + SIGQUIT) + ", modes restored]\n\n");
  for (const char* keys : kCtrlBackslash) {
    start();
    prompt();
    pane_->sendKeys(keys);
    EXPECT_EQ(ended(), expected) << keys;
  }
}

}  // namespace
}  // namespace zovida::e2e
