// The real zedoruru.exe under Windows (wine in CI), headless: standard output is a pipe, so the
// snapshots are the same bytes as on POSIX hosts. What is Windows' own is tested here: the raw
// command line, real drive letters and mapped ones, hidden and system files, names in code
// page 437.
#include <gtest/gtest.h>
#include <windows.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

constexpr char kBanner[] = "ZOVIDA 0.4";
constexpr char kNoBoards[] =
    "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.";
constexpr char kNoBoardsFound[] = " 0 message areas found.";

class WindowsHeadlessBinary : public ::testing::Test {
 protected:
  WindowsHeadlessBinary() { folder_.write("CONFIG.CTL", configCtlWithBoards({})); }

  ProgramOutcome run(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                     const std::string& keys = "") {
    arguments.insert(arguments.begin(), ZOVIDA_BINARY);
    return runProgram(folder_.path(),
                      ProgramRun{std::move(arguments), keys, false, std::move(environment)});
  }
  // The screen of a run that read the named control file, empty, to its end.
  static std::string doneScreen(const std::string& shownName) {
    return screenOf(
        {kBanner, kNoBoards, kNoBoardsFound, "= Reading " + shownName + "...", "Done."});
  }
  static std::string notFoundScreen(const std::string& typed) {
    return screenOf({kBanner, "File not found: " + typed});
  }

  TemporaryFolder folder_;
};

TEST_F(WindowsHeadlessBinary, TheCommandLineIsTheRawTextAfterTheProgramName) {
  folder_.write("my  file.ctl", "");
  // Two blanks inside stay two: the text is never split into words and joined again. (DOS
  // refuses blanks inside a name: the long view finds it.)
  const ProgramOutcome outcome = run({"  my  file.ctl"}, {"ZOVIDA_LONG_NAMES=1"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, doneScreen("MY  FILE.CTL"));
}

// --help names the ways Windows ends a program, not POSIX signals, and the manual beside it.
TEST_F(WindowsHeadlessBinary, HelpNamesWindowsEndings) {
  const ProgramOutcome help = run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* said :
       {"with Ctrl+C or Ctrl+Break,", "\nClosing the console window ends",
        "a pipe whose reader has gone", "\nSee zedoruru.txt and zedoruru-lint.txt"}) {
    EXPECT_NE(help.output.find(said), std::string::npos) << said << " in\n" << help.output;
  }
  EXPECT_EQ(help.output.find("SIG"), std::string::npos) << help.output;
}

// A pipe whose reader has gone ends each program quietly with its output-failure code, as on
// POSIX hosts where SIGPIPE ends them, not with "cannot write the output: Invalid argument".
TEST_F(WindowsHeadlessBinary, APipeWhoseReaderHasGoneEndsTheRunQuietly) {
  folder_.write("zib.ctl", "SYSID TOOLONGID\r\n");
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    int exitCode;
  } cases[] = {{ZOVIDA_BINARY, {"zib.ctl"}, 1}, {ZOVIDA_LINT_BINARY, {"zib.ctl"}, 2}};
  for (const auto& c : cases) {
    std::vector<std::string> command = {c.program};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    ProgramRun gone{command, "c", false, {}};
    gone.output = ProgramOutput::kGonePipe;
    const ProgramOutcome outcome = runProgram(folder_.path(), gone);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.program;
    EXPECT_EQ(outcome.errors, "") << c.program;
  }
}

TEST_F(WindowsHeadlessBinary, HiddenAndSystemFilesAreNeverFound) {
  for (const char* name : {"HIDDEN.CTL", "SYSTEM.CTL"}) {
    folder_.write(name, "");
  }
  SetFileAttributesW(folder_.at("HIDDEN.CTL").wstring().c_str(), FILE_ATTRIBUTE_HIDDEN);
  SetFileAttributesW(folder_.at("SYSTEM.CTL").wstring().c_str(), FILE_ATTRIBUTE_SYSTEM);
  for (const char* name : {"hidden.ctl", "system.ctl"}) {
    const ProgramOutcome outcome = run({name});
    EXPECT_EQ(outcome.exitCode, 0) << name;
    EXPECT_EQ(outcome.output, notFoundScreen(name)) << name;
  }
}

TEST_F(WindowsHeadlessBinary, DrivesAreRealOrMapped) {
  std::filesystem::create_directories(folder_.at("board"));
  folder_.write("board/Zib.Ctl", "");
  const std::string real = folder_.at("board").string() + "\\zib.ctl";  // on a real drive
  std::string shown = real;
  for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The temporary folder's name is long: the long view finds it.
  EXPECT_EQ(run({real}, {"ZOVIDA_LONG_NAMES=1"}).output, doneScreen(shown));
  const std::string mapped = "ZOVIDA_DRIVE_Q=" + folder_.path().string();
  EXPECT_EQ(run({"q:\\board\\zib.ctl"}, {mapped}).output, doneScreen("Q:\\BOARD\\ZIB.CTL"));
  EXPECT_EQ(run({"q:\\board\\zib.ctl"}).output, notFoundScreen("q:\\board\\zib.ctl"));
}

TEST_F(WindowsHeadlessBinary, NamesAreCodePage437) {
  // "CAFÉ.CTL" on the disk; É is byte 0x90 in code page 437 whichever code page the machine
  // has, and the screen shows its glyph. (Arguments here are UTF-8, as the runner takes them.)
  // DOS refuses such a byte in a name given to it: the long view finds the file.
  std::ofstream(folder_.path() / std::filesystem::path(L"CAF\u00C9.CTL"), std::ios::binary);
  const std::vector<std::string> longNames = {"ZOVIDA_LONG_NAMES=1"};
  EXPECT_EQ(run({"caf\u00C9.ctl"}, longNames).output, doneScreen("CAF\u00C9.CTL"));
  EXPECT_EQ(run({"caf\u00C9.ctl"}).output, notFoundScreen("caf\u00C9.ctl"));
  EXPECT_EQ(run({"CAF\u00C7.CTL"}, longNames).output,
            notFoundScreen("CAF\u00C7.CTL"));  // Ç is not É
  // A character that code page 437 lacks (È) reads as "?", which asks for the usage text.
  EXPECT_NE(run({"CAF\u00C8.CTL"}).output.find("Command: ZEDORURU <zibfile.ctl>"),
            std::string::npos);
  // Standard error names the file with its characters, in UTF-8.
  std::ofstream(folder_.path() / std::filesystem::path(L"CAF\u00C9.CTL"), std::ios::binary)
      << "SYSID X\nMAXLIMIT 5\n";
  const std::string errors = run({"caf\u00C9.ctl"}, longNames).errors;
  EXPECT_TRUE(errors.starts_with("zedoruru: caf\u00C9.ctl:1: line end of LF alone")) << errors;
}

}  // namespace
}  // namespace zovida::harness
