// The real executable in headless mode: arguments, keys on standard input, snapshots on
// standard output, the exit code.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "driver/run_test_support.h"
#include "files/shell_test_support.h"

namespace zovida::harness {
namespace {

class HeadlessBinary : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }

  // Runs the checker in the folder (or its subfolder) with keys on standard input; returns its
  // standard output.
  std::string run(std::vector<std::string> arguments, const std::string& keys, int& exitCode,
                  const std::string& subfolder = ".", std::vector<std::string> environment = {}) {
    arguments.insert(arguments.begin(), ZOVIDA_BINARY);
    const ProgramOutcome outcome =
        runProgram(folder_.at(subfolder),
                   ProgramRun{std::move(arguments), keys, false, std::move(environment)});
    exitCode = outcome.exitCode;
    return outcome.output;
  }

  TemporaryFolder folder_;
};

TEST_F(HeadlessBinary, SnapshotsAtEachPromptAndAtTheEnd) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("zib.ctl", "RESTRICT\r\nRESTRICT\r\nRESTRICT\r\n");
  int exitCode = -1;
  // Every key is typed ahead: the two records of CONFIG.CTL and the poll after line 1 swallow
  // "abx", "c" answers the report of line 2, and standard input is then used up: line 3 stops.
  const std::string output = run({}, "abxc", exitCode);
  EXPECT_EQ(exitCode, 0);
  const auto body = [](std::int64_t line) {
    return std::vector<std::string>{
        "Block error in line# " + std::to_string(line),
        "",
        "RESTRICT",
        "",
        " RESTRICT statement found inside of another RESTRICT statement. This normally",
        " points to a missing or misspelled ENDRESTRICT statment above this line."};
  };
  std::string stopped = promptScreen(3, body(3), "S");
  EXPECT_EQ(output,
            promptScreen(2, body(2)) + "\f\n" + promptScreen(3, body(3)) + "\f\n" + stopped);
}

TEST_F(HeadlessBinary, ArgumentsAreJoinedIntoOneName) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("my file.ctl", "");
  int exitCode = -1;
  // DOS refuses a blank inside a name: the long view finds it.
  const std::string output =
      run({"  my", "file.ctl"}, "", exitCode, ".", {"ZOVIDA_LONG_NAMES=1"});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(output,
            screenOf({"ZOVIDA 0.4",
                      "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
                      " 0 message areas found.", "= Reading MY FILE.CTL...", "Done."}));
}

// The name given is read as DOS reads it: cut to 8.3, its trailing blanks dropped. The notice
// shows it as typed, upper-cased; a name not found is said as typed; the default name is the
// DOS name found.
TEST_F(HeadlessBinary, ControlFileNamesAsDosReadsThem) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("zib.ctl", "");
  const std::string banner = "ZOVIDA 0.4";
  const std::vector<std::string> boards = {
      "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
      " 0 message areas found."};
  const auto read = [&](const std::string& shown) {
    return screenOf({banner, boards[0], boards[1], "= Reading " + shown + "...", "Done."});
  };
  const struct {
    std::vector<std::string> arguments;
    std::string screen;
  } cases[] = {
      {{}, read("ZIB.CTL")},
      {{"zib.ctl  "}, read("ZIB.CTL  ")},
      {{"zib.ctlx"}, read("ZIB.CTLX")},
      {{"zibzibzibz.ctl"}, screenOf({banner, "File not found: zibzibzibz.ctl"})},
      {{"zib.ctl."}, screenOf({banner, "File not found: zib.ctl."})},
  };
  for (const auto& c : cases) {
    int exitCode = -1;
    EXPECT_EQ(run(c.arguments, "", exitCode), c.screen) << c.screen;
    EXPECT_EQ(exitCode, 0);
  }
}

// The screens of a run over C:\BBS\ZIB.CTL whose TEMPDIR passes and whose NEWS file is missing.
std::string screensOfTheMappedDriveRun() {
  // The prompt finds no key left and stops.
  const auto screen = [](const std::string& answer) {
    std::vector<std::string> rows = {
        "ZOVIDA 0.4",
        "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
        " 1 message areas found.",
        "= Reading C:\\BBS\\ZIB.CTL... 2",
        kSeparatorGlyphs,
        "news c:\\bbs\\news.txt",
        "",
        "News file \"C:\\BBS\\NEWS.TXT\" is not found!",
        kSeparatorGlyphs};
    rows.resize(22);
    rows.push_back("<C>ontinue, <S>top? " + answer);
    return screenOf(rows);
  };
  return screen("") + "\f\n" + screen("S");
}

TEST_F(HeadlessBinary, DosPathsThroughAMappedDrive) {
  std::filesystem::create_directories(folder_.at("bbs") / "temp");
  write("bbs/Config.Ctl", configCtlWithBoards({"General"}));
  write("bbs/Zib.Ctl", "TEMPDIR C:\\BBS\\TEMP\r\nnews c:\\bbs\\news.txt\r\n");
  write("emu.conf", "[autoexec]\nmount c \"" + folder_.path().string() + "\" -t dir\n");
  const std::string byVariable = "ZOVIDA_DRIVE_C=" + folder_.path().string();
  const std::string byConf = "ZOVIDA_DOSBOX_CONF=" + folder_.at("emu.conf").string();
  for (const std::string& setting : {byVariable, byConf}) {
    int exitCode = -1;
    const std::string output = run({"c:\\bbs\\zib.ctl"}, "ab", exitCode, "bbs", {setting});
    EXPECT_EQ(exitCode, 0) << setting;
    EXPECT_EQ(output, screensOfTheMappedDriveRun()) << setting;
  }
}

TEST_F(HeadlessBinary, EmulatorConfProblemsGoToStandardErrorOnly) {
  std::filesystem::create_directories(folder_.at("bbs") / "temp");
  write("bbs/Config.Ctl", configCtlWithBoards({"General"}));
  write("bbs/Zib.Ctl", "TEMPDIR C:\\BBS\\TEMP\r\nnews c:\\bbs\\news.txt\r\n");
  write("emu.conf", "[autoexec]\nmount d /srv -x\nmount c " + folder_.path().string() + "\n");
  const std::string errors = folder_.at("errors").string();
  const auto checkWith = [&](const std::string& conf, int& exitCode) {
    return commandOutput("cd " + shellQuoted(folder_.at("bbs").string()) +
                             " && ZOVIDA_DRIVE_C=" + shellQuoted(folder_.path().string()) +
                             " ZOVIDA_DOSBOX_CONF=" + shellQuoted(conf) + " " + ZOVIDA_BINARY +
                             " 'c:\\bbs\\zib.ctl' < /dev/null 2> " + shellQuoted(errors),
                         &exitCode);
  };
  const struct {
    std::string conf;
    std::string said;
  } cases[] = {
      {folder_.at("emu.conf").string(),
       "zedoruru: " + folder_.at("emu.conf").string() +
           ":2: mount line not understood (unknown option -x); it maps no drive\n"},
      {folder_.at("gone.conf").string(),
       "zedoruru: " + folder_.at("gone.conf").string() +
           ": cannot be read (No such file or directory); no drive is taken from it\n"},
  };
  for (const auto& c : cases) {
    int exitCode = -1;
    EXPECT_EQ(checkWith(c.conf, exitCode), screensOfTheMappedDriveRun()) << c.conf;
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(folder_.read("errors"), c.said);
  }
}

// The screens show the file as the door reads it; what the lines tell of the file as a whole
// is said on standard error after the run.
TEST_F(HeadlessBinary, LfLineEndsAndAByteOrderMarkGoToStandardErrorOnly) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  const std::string lf =
      "zib.ctl:1: line end of LF alone, which the door does not end a line at: it reads the 2 "
      "lines from here as one line; give the file CR LF line ends (unix2dos FILE, or sed -i "
      "'s/$/\\r/' FILE)";
  const std::string mark =
      "zib.ctl:1: the file begins with a UTF-8 byte-order mark, which the door reads as three "
      "characters before the first keyword; save the file without it (sed -i "
      "'1s/^\\xEF\\xBB\\xBF//' FILE)";
  const struct {
    std::string file;
    std::string said;
  } cases[] = {
      {"SYSID ZIB\r\nNEWS X\r\n", ""},
      {"SYSID ZIB\nMSGAREA 1 GEN \"General\"\n", "zedoruru: " + lf + "\n"},
      {"\xEF\xBB\xBFSYSID ZIB\r\n", "zedoruru: " + mark + "\n"},
      {"\xEF\xBB\xBFSYSID ZIB\nMSGAREA 1 GEN \"General\"\n",
       "zedoruru: " + mark + "\nzedoruru: " + lf + "\n"},
  };
  for (const auto& c : cases) {
    write("zib.ctl", c.file);
    const ProgramOutcome outcome =
        runProgram(folder_.path(), ProgramRun{{ZOVIDA_BINARY, "zib.ctl"}, "c", false, {}});
    EXPECT_EQ(outcome.exitCode, 0) << c.file;
    EXPECT_EQ(outcome.errors, c.said) << c.file;
    EXPECT_EQ(outcome.output.find("LF"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("byte-order"), std::string::npos) << outcome.output;
  }
}

TEST_F(HeadlessBinary, MissingConfigCtlExitsWithTwo) {
  write("zib.ctl", "");
  int exitCode = -1;
  const std::string output = run({}, "", exitCode);
  EXPECT_EQ(exitCode, 2);
  EXPECT_EQ(output, screenOf({"ZOVIDA 0.4", "WARNING: CONFIG.CTL is not found."}));
}

// Exactly "--help" and "--version" are options; every other text is still a control-file name.
TEST_F(HeadlessBinary, HelpAndVersionAreTheOnlyOptions) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  int exitCode = -1;
  const std::string help = run({"--help"}, "", exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(
      help.starts_with("Command: ZEDORURU <zibfile.ctl>\n\n"
                       "The default is ZIB.CTL if not given on the command line.\n\n"
                       "Exit codes:\n"))
      << help;
  EXPECT_NE(help.find("  2      CONFIG.CTL is missing or cannot be read\n"), std::string::npos);
  // A missing control file ends with 0 and memory run out with 1, as the runs below and the
  // out-of-memory tests show.
  EXPECT_NE(help.find("a control file that is not found (File not found:)\n  1  "),
            std::string::npos)
      << help;
  EXPECT_NE(help.find("be written, or memory ran out\n  2  "), std::string::npos) << help;
  EXPECT_TRUE(help.ends_with("\nSee zedoruru(1) and zedoruru-lint(1).\n")) << help;
  EXPECT_EQ(run({"--version"}, "", exitCode), "ZOVIDA 0.4\n");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(run({"  --version"}, "", exitCode), "ZOVIDA 0.4\n");

  for (const std::vector<std::string>& name :
       {std::vector<std::string>{"--HELP"}, {"--help", "x"}, {"-h"}, {"--version "}, {"-V"}}) {
    std::string typed;
    for (const std::string& word : name) typed += (typed.empty() ? "" : " ") + word;
    EXPECT_EQ(run(name, "", exitCode), screenOf({"ZOVIDA 0.4", "File not found: " + typed}))
        << typed;
    EXPECT_EQ(exitCode, 0);
  }
  EXPECT_EQ(run({"?"}, "", exitCode),
            screenOf({"ZOVIDA 0.4", "", "Command: ZEDORURU <zibfile.ctl>", "",
                      "The default is ZIB.CTL if not given on the command line."}));
}

}  // namespace
}  // namespace zovida::harness
