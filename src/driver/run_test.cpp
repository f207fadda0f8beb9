#include "driver/run.h"

#include <gtest/gtest.h>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"

namespace zovida::harness {
namespace {

TEST(StartUp, DefaultNameIsFoundAndShownAsStored) {
  const auto outcome = runChecker(boardFolder("SYSNAME x\r\n", {"General", "Sales"}));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 2 message areas found.",
                                             "= Reading ZIB.CTL... 1", "Done."}));
  EXPECT_EQ(outcome.cursor, (Cursor{6, 1}));
}

TEST(StartUp, NamedFileIsShownUpperCased) {
  MemoryFileSystem folder = boardFolder("");
  folder.addFile("other.ctl", "");
  const auto outcome = runChecker(folder, "  other.ctl");
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading OTHER.CTL...", "Done."}));
}

TEST(StartUp, UsageText) {
  const std::string usage = screenOf({kBanner, "", "Command: ZEDORURU <zibfile.ctl>", "",
                                      "The default is ZIB.CTL if not given on the command line."});
  MemoryFileSystem withoutDefault;
  withoutDefault.addFile("CONFIG.CTL", configCtlWithBoards({}));
  MemoryFileSystem withEverything = boardFolder("");
  withEverything.addFile("zib?.ctl", "");
  const struct {
    const MemoryFileSystem* folder;
    std::string commandLine;
  } cases[] = {{&withoutDefault, ""},
               {&withEverything, "?"},
               {&withEverything, "/?"},
               {&withEverything, "zib?.ctl"},
               {&withoutDefault, "   "}};
  for (const auto& c : cases) {
    const auto outcome = runChecker(*c.folder, c.commandLine);
    EXPECT_EQ(outcome.exitCode, 0) << c.commandLine;
    EXPECT_EQ(outcome.finalScreen(), usage) << c.commandLine;
  }
}

TEST(StartUp, FileNotFoundShowsTheNameAsTyped) {
  const auto outcome = runChecker(boardFolder(""), "  other.ctl");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, "File not found: other.ctl"}));
}

TEST(StartUp, AFolderIsNotAControlFile) {
  MemoryFileSystem folder = boardFolder("");
  folder.addFolder("SUB");
  const auto outcome = runChecker(folder, "sub");
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, "File not found: sub"}));
}

TEST(StartUp, MissingConfigCtlEndsWithCodeTwo) {
  MemoryFileSystem folder;
  folder.addFile("zib.ctl", "MSGAREA 1 A \"B\"\r\n");
  const auto outcome = runChecker(folder);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, "WARNING: CONFIG.CTL is not found."}));
}

TEST(StartUp, AWildcardNameThatMatchesIsNotOpened) {
  // The in-memory folder matches names literally, so a file named with the wildcard stands in
  // for a pattern that matches a file.
  MemoryFileSystem folder = boardFolder("");
  folder.addFile("zib*.ctl", "");
  const auto outcome = runChecker(folder, "zib*.ctl");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "File cannot be opened: zib*.ctl"}));
}

// The two lines of the host board list, for a CONFIG.CTL of bytes and an empty zib.ctl.
std::string boardListScreen(std::string_view version, std::size_t boards) {
  return screenOf({kBanner,
                   "Reading message board names from CONFIG.CTL file which is VELM " +
                       std::string(version) + " format.",
                   " " + std::to_string(boards) + " message areas found.", "= Reading ZIB.CTL...",
                   "Done."});
}

RunOutcome runWithConfigCtl(const std::string& bytes, std::string_view keys = {}) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", bytes);
  folder.addFile("zib.ctl", "");
  return runChecker(folder, "", keys);
}

TEST(HostBoardLines, VersionAndCountAsNumberItems) {
  const std::string board = configRecord(0x0A, "Board");
  const struct {
    std::string data;
    const char* shown;
    std::size_t boards;
  } cases[] = {
      {"\x02\x03", "2.3", 2},  {"\x02\x1e", "2.3", 2},
      {"\x02\x1d", "2.29", 1}, {"\x02\x1f", "2.31", 2},
      {"\x01\x63", "1.99", 1}, {std::string("\x00\x05", 2), ".5", 1},
      {"\x02\x0a", "2.1", 1},  {std::string("\x03\x00", 2), "3", 2},
      {"\x03", "3.3", 2},      {"\x02\x07\x03", "2.3", 2},
  };
  for (const auto& c : cases) {
    const auto outcome = runWithConfigCtl(board + configRecord(0xFF, c.data) + board + '\0');
    EXPECT_EQ(outcome.finalScreen(), boardListScreen(c.shown, c.boards)) << c.shown;
  }
}

TEST(HostBoardLines, TinyFilesShowVersionZeroAndNoBoard) {
  for (std::string bytes :
       {std::string(), std::string(1, '\0'), std::string("\x0a\x00\x00\x00", 4)}) {
    EXPECT_EQ(runWithConfigCtl(bytes).finalScreen(), boardListScreen("0", 0));
  }
}

TEST(HostBoardLines, KeysOtherThanEscAreSwallowedWhileLoading) {
  const auto outcome = runWithConfigCtl(configCtlWithBoards({"A", "B"}), "xy");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.hostBoards.boardCount(), 2u);
  EXPECT_EQ(outcome.finalScreen(), boardListScreen("2.3", 2));
}

TEST(LineLoop, EmptyControlFileShowsNoCounter) {
  for (std::string_view bytes : {"",
                                 "\x1a"
                                 "MSGAREA"}) {
    const auto outcome = runChecker(boardFolder(bytes));
    EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                               "= Reading ZIB.CTL...", "Done."}));
  }
}

TEST(LineLoop, CounterNeverShrinks) {
  std::string lines;
  for (int i = 0; i < 12; ++i) lines += "; comment\r\n";
  const auto outcome = runChecker(boardFolder(lines));
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 12", "Done."}));
}

TEST(LineLoop, CounterMovesToTheNextRowWhenItDoesNotFit) {
  MemoryFileSystem folder = boardFolder("");
  const std::string name(66, 'a');
  folder.addFile(name, "x\r\ny\r\n");
  const auto outcome = runChecker(folder, name);
  // "= Reading " + 66 + "..." ends at column 79; the counter " 2 " no longer fits there.
  EXPECT_EQ(outcome.finalScreen(),
            screenOf({kBanner, kVersionLine, " 1 message areas found.",
                      "= Reading " + std::string(66, 'A') + "...", " 2", "Done."}));
}

// A first word close to a keyword is the lint's warning only: the door says nothing of it.
TEST(LineLoop, AMisspeltKeywordShowsNothing) {
  const RunOutcome outcome =
      runChecker(boardFolder("MSGARAE 4 GENERAL \"General\"\r\nTMPDIR X\r\n"));
  EXPECT_EQ(outcome.snapshots.size(), 1u);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 2", "Done."}));
}

TEST(EscapePoll, EscBetweenLinesAborts) {
  // The two records of CONFIG.CTL swallow "a" and "b", line 1 swallows "x", line 2 sees ESC.
  const auto outcome = runChecker(boardFolder("A\r\nB\r\nC\r\n"), "", "abx\x1b");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 2 Abort!"}));
}

TEST(EscapePoll, CommentLinesDoNotPoll) {
  const auto outcome = runChecker(boardFolder(";a\r\n  ;b\r\n\t;c\r\n"), "", "ab\x1b");
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 3", "Done."}));
}

TEST(EscapePoll, ExtendedKeyIsOneKey) {
  // Byte 0 and the scan code 27 are one extended key, not ESC.
  const auto outcome = runChecker(boardFolder("A\r\n"), "", std::string("ab\0\x1b", 4));
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 1", "Done."}));
}

TEST(EscapePoll, EscWhileConfigCtlIsRead) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", configCtlWithBoards({"A", "B"}));
  folder.addFile("zib.ctl", "");
  const auto outcome = runChecker(folder, "", "\x1b");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(),
            screenOf({kBanner, "Reading message board names from CONFIG.CTL file which is Abort"}));
}

TEST(Endings, EachCarriesTheLineItPrintedLast) {
  MemoryFileSystem noConfig;
  noConfig.addFile("zib.ctl", "");
  MemoryFileSystem wildcard = boardFolder("");
  wildcard.addFile("zib*.ctl", "");
  const struct {
    MemoryFileSystem folder;
    std::string commandLine;
    std::string typedAhead;
    std::string promptKeys;
    Ending ending;
    std::string message;
  } cases[] = {
      {boardFolder(""), "?", "", "", Ending::kUsage,
       "The default is ZIB.CTL if not given on the command line."},
      {boardFolder(""), " nope.ctl", "", "", Ending::kFileNotFound, "File not found: nope.ctl"},
      {wildcard, "zib*.ctl", "", "", Ending::kCannotOpen, "File cannot be opened: zib*.ctl"},
      {noConfig, "", "", "", Ending::kNoConfigCtl, "WARNING: CONFIG.CTL is not found."},
      {boardFolder(""), "", "\x1b", "", Ending::kConfigCtlAborted, "Abort"},
      {boardFolder("A\r\n"), "", "ab\x1b", "", Ending::kAborted, "Abort!"},
      {boardFolder("RESTRICT\r\nRESTRICT\r\n"), "", "", "s", Ending::kStopped, ""},
      {boardFolder("RESTRICT\r\nRESTRICT\r\n"), "", "", "c", Ending::kDone, "1 errors found."},
      {boardFolder(""), "", "", "", Ending::kDone, "Done."},
  };
  for (const auto& c : cases) {
    const auto outcome = runChecker(c.folder, c.commandLine, c.typedAhead, c.promptKeys);
    EXPECT_EQ(outcome.ending, c.ending) << c.message;
    EXPECT_EQ(outcome.endMessage, c.message);
  }
}

// A read that fails ends the run with a message, never as the end of the file: the control
// file with exit code 1, CONFIG.CTL with exit code 2 (as when it is missing).
TEST(ReadFailures, ControlFileEndsTheRunWithCodeOne) {
  const MemoryFileSystem folder = boardFolder("SYSOP a\r\nSYSOP b\r\nSYSOP c\r\n");
  const struct {
    std::size_t goodBytes;
    std::string row4;
  } cases[] = {{0, "= Reading ZIB.CTL..."}, {10, "= Reading ZIB.CTL... 1"}};
  for (const auto& c : cases) {
    const auto outcome = runChecker(failingAfter(folder, "ZIB.CTL", c.goodBytes));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.ending, Ending::kControlFileUnreadable);
    EXPECT_EQ(outcome.finalScreen(),
              screenOf({kBanner, kVersionLine, " 1 message areas found.", c.row4,
                        "File cannot be read: ZIB.CTL (Input/output error)"}))
        << c.goodBytes;
  }
}

TEST(ReadFailures, ConfigCtlEndsTheRunWithCodeTwo) {
  const MemoryFileSystem folder = boardFolder("SYSOP a\r\n");
  for (std::size_t goodBytes : {0u, 4u, 28u}) {
    const auto outcome = runChecker(failingAfter(folder, "CONFIG.CTL", goodBytes));
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.ending, Ending::kConfigCtlUnreadable);
    EXPECT_EQ(outcome.finalScreen(),
              screenOf({kBanner, "Reading message board names from CONFIG.CTL file which is",
                        "WARNING: CONFIG.CTL cannot be read (Input/output error)."}))
        << goodBytes;
  }
}

TEST(CtrlBreak, EndsTheRunWithoutAMessage) {
  clearEndingRequest();
  MemoryKeyboard keyboard;
  SnapshotDisplay display;
  Screen screen;
  Console console(screen, keyboard, display);
  const MemoryFileSystem folder = boardFolder("A\r\n");
  zovida::Run run(console, folder, "");
  requestBreak();
  const RunEnded ending = run.execute();
  clearEndingRequest();
  EXPECT_EQ(ending.ending, Ending::kBreak);
  EXPECT_EQ(checkerExitCode(ending), 0);
  EXPECT_EQ(snapshotText(screen), screenOf({}));
}

}  // namespace
}  // namespace zovida::harness
