// The real zedoruru-lint: exit statuses, standard error, folders and formats chosen by output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "files/files_test_support.h"
#include "files/shell_test_support.h"
#include "hostcfg/hostcfg_test_support.h"

namespace zovida::harness {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;
  std::string errors;
};

class LintBinary : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& bytes) { folder_.write(name, bytes); }
  std::string read(const std::string& name) {
    std::ifstream file(folder_.at(name), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Runs the lint in the folder with environment settings and arguments, output to a pipe.
  Outcome lint(const std::string& arguments, const std::string& environment = "") {
    Outcome outcome;
    outcome.output =
        commandOutput("cd " + shellQuoted(folder_.path().string()) + " && " + environment + " " +
                          ZOVIDA_LINT_BINARY + " " + arguments + " 2> .errors",
                      &outcome.exitCode);
    outcome.errors = read(".errors");
    return outcome;
  }

  TemporaryFolder folder_;
};

// Into a pipe a file name keeps its bytes, so the path still opens (DOS would refuse the name:
// the long view opens it); a message on standard error never carries a control code. In UTF-8
// the C1 code's whole encoding is escaped; in a locale that is not, each C1 byte is, which
// leaves no UTF-8 encoding of one either.
TEST_F(LintBinary, FileNameBytesIntoAPipeEscapedInMessages) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("x\x1b[2J\x9b.ctl", "SYSID ABCDEFGHI\r\n");
  const Outcome found =
      lint("--format=gcc \"$(printf 'x\\033[2J\\233.ctl')\"", "ZOVIDA_LONG_NAMES=1");
  EXPECT_EQ(found.exitCode, 1);
  EXPECT_TRUE(found.output.starts_with("x\x1b[2J\x9b.ctl:1:15: error: SYSID")) << found.output;
  const struct {
    std::string locale;
    std::string said;
  } cases[] = {
      {"LC_ALL=C.UTF-8", "zedoruru-lint: File not found: gone\\x1B]0;title\\x07\\xC2\\x9B.ctl\n"},
      {"LC_ALL=C", "zedoruru-lint: File not found: gone\\x1B]0;title\\x07\xC2\\x9B.ctl\n"},
  };
  for (const auto& c : cases) {
    const Outcome missing =
        lint("\"$(printf 'gone\\033]0;title\\007\\302\\233.ctl')\"", c.locale);
    EXPECT_EQ(missing.errors, c.said) << c.locale;
  }
}

// Every name is printed as the path of the file that was read, from the folder the lint was
// started in; JSON adds the name as given.
TEST_F(LintBinary, NamesThatOpenFromTheStartingFolder) {
  fs::create_directories(folder_.at("dos/c/BBS"));
  write("dos/c/BBS/CONFIG.CTL", configCtlWithBoards({"General"}));
  write("dos/c/BBS/Zib.Ctl", "SYSID ABCDEFGHI\r\n");
  const std::string drive = "ZOVIDA_DRIVE_C=" + folder_.at("dos/c").string();
  const std::string absolute = folder_.at("dos/c/BBS/Zib.Ctl").string();
  const struct {
    std::string arguments;
    std::string environment;
    std::string file;
    std::string givenName;
  } cases[] = {
      // The default name is the one found, as DOS shows it.
      {"-C dos/c/BBS", "", "dos/c/BBS/Zib.Ctl", "ZIB.CTL"},
      {"-C dos/c/BBS ZIB.CTL", "", "dos/c/BBS/Zib.Ctl", "ZIB.CTL"},
      {"-C dos -C c/BBS zib.ctl", "", "dos/c/BBS/Zib.Ctl", "zib.ctl"},
      {"-C dos/c/BBS 'C:\\BBS\\ZIB.CTL'", drive, "dos/c/BBS/Zib.Ctl", "C:\\BBS\\ZIB.CTL"},
      {"-C dos/c/BBS ../bbs/./zib.ctl", "", "dos/c/BBS/Zib.Ctl", "../bbs/./zib.ctl"},
      {"-C dos/c/BBS ..\\\\BBS\\\\ZIB.CTL", "", "dos/c/BBS/Zib.Ctl", "..\\BBS\\ZIB.CTL"},
  };
  for (const auto& c : cases) {
    const Outcome gcc = lint("--format=gcc " + c.arguments, c.environment);
    EXPECT_EQ(
        gcc.output,
        c.file +
            ":1:15: error: SYSID string is too long. Maximum length is EIGHT (8) characters!\n")
        << c.arguments << gcc.errors;
    const auto json =
        nlohmann::json::parse(lint("--format=json " + c.arguments, c.environment).output);
    EXPECT_EQ(json[0]["file"], c.file) << c.arguments;
    EXPECT_EQ(json[0]["given_name"], c.givenName) << c.arguments;
  }
  // A file outside the starting folder is named by its absolute path.
  fs::create_directories(folder_.at("elsewhere"));
  const Outcome outside =
      lint("--format=gcc -C ../dos/c/BBS 'C:\\BBS\\ZIB.CTL'", "cd elsewhere && " + drive);
  EXPECT_EQ(outside.output.substr(0, outside.output.find(':', absolute.size())), absolute)
      << outside.output << outside.errors;
}

// C:TEXT\WELCOME.TXT starts at drive C's current folder: the current folder when it lies inside
// drive C's folder, else drive C's root.
TEST_F(LintBinary, DriveRelativeNamesStartAtTheDrivesCurrentFolder) {
  fs::create_directories(folder_.at("dos/c/BBS/TEXT"));
  fs::create_directories(folder_.at("elsewhere"));
  write("dos/c/BBS/CONFIG.CTL", configCtlWithBoards({}));
  write("elsewhere/CONFIG.CTL", configCtlWithBoards({}));
  write("dos/c/BBS/TEXT/WELCOME.TXT", "");
  write("dos/c/BBS/zib.ctl", "WELCOMEFILE C:TEXT\\WELCOME.TXT\r\n");
  const std::string drive = "ZOVIDA_DRIVE_C=" + folder_.at("dos/c").string();
  const Outcome inside = lint("-C dos/c/BBS", drive);
  EXPECT_EQ(inside.exitCode, 0) << inside.output << inside.errors;
  const Outcome outside = lint("-C elsewhere 'C:\\BBS\\ZIB.CTL'", drive);
  EXPECT_EQ(outside.exitCode, 1);
  EXPECT_EQ(outside.output,
            "dos/c/BBS/zib.ctl:1:13: error: Welcome file \"C:TEXT\\WELCOME.TXT\" is not found!\n");
}

// By default a folder is seen as the emulator's DOS shows it: a long name matches by its short
// name only, and a wildcard works by field; --long-names and ZOVIDA_LONG_NAMES=1 keep the host's
// long names.
TEST_F(LintBinary, DosNamesUnlessLongNamesAreAsked) {
  fs::create_directories(folder_.at("dos/c/TXT"));
  fs::create_directories(folder_.at("dos/c/BBS"));
  write("dos/c/BBS/CONFIG.CTL", configCtlWithBoards({}));
  write("dos/c/TXT/welcome_message.txt", "");
  write("dos/c/BBS/zib.ctl",
        "WELCOMEFILE C:\\TXT\\WELCOME_MESSAGE.TXT\r\nWELCOMEFILE C:\\TXT\\WELCOM~1.TXT\r\n"
        "NEWS C:\\TXT\\W*E.TXT\r\nNEWS C:\\TXT\\WELCOM*\r\n");
  const std::string drive = "ZOVIDA_DRIVE_C=" + folder_.at("dos/c").string();
  const std::string dosView =
      "dos/c/BBS/zib.ctl:1:13: error: Welcome file \"C:\\TXT\\WELCOME_MESSAGE.TXT\" is not "
      "found!\n"
      "dos/c/BBS/zib.ctl:4:6: error: News file \"C:\\TXT\\WELCOM*\" is not found!\n";
  const std::string longView =
      "dos/c/BBS/zib.ctl:2:13: error: Welcome file \"C:\\TXT\\WELCOM~1.TXT\" is not found!\n";
  const struct {
    std::string options;
    std::string environment;
    std::string output;
  } cases[] = {
      {"", "", dosView},
      {"", "ZOVIDA_LONG_NAMES=0", dosView},
      {"", "ZOVIDA_LONG_NAMES=1", longView},
      {"--long-names", "", longView},
  };
  for (const auto& c : cases) {
    const Outcome outcome = lint("-C dos/c/BBS " + c.options, drive + " " + c.environment);
    EXPECT_EQ(outcome.exitCode, 1) << c.options << c.environment;
    EXPECT_EQ(outcome.output, c.output) << c.options << c.environment;
  }
}

// A control file's name is cut as DOS cuts it, and loses its trailing blanks; a name that DOS
// refuses (a second dot) or that is cut to another is not found, and is said as typed.
TEST_F(LintBinary, ControlFileNamesAsDosReadsThem) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("zib.ctl", "");
  for (const char* name : {"'zib.ctl  '", "ZIB.CTLX"}) {
    const Outcome found = lint(name);
    EXPECT_EQ(found.exitCode, 0) << name << found.errors;
  }
  for (const char* name : {"ZIBZIBZIBZ.CTL", "zib.ctl."}) {
    const Outcome missing = lint(name);
    EXPECT_EQ(missing.exitCode, 2) << name;
    EXPECT_EQ(missing.errors, "zedoruru-lint: File not found: " + std::string(name) + "\n");
  }
}

// Past ten million lines the screen's number item turns to exponent form; the lint's texts
// keep whole numbers.
TEST_F(LintBinary, LineNumbersBeyondTenMillionAreWholeNumbers) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("big.ctl",
        std::string(9999999, '\r') + "MSGAREA 1 A \"General\"\rMSGAREA 1 B \"General\"\r");
  const Outcome outcome = lint("big.ctl");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output,
            "big.ctl:10000001:9: error: Area number duplicate: 1 (also on line 10000000)\n");
}

TEST_F(LintBinary, CleanFileExitsWithZero) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("zib.ctl", "SYSNAME Board\r\nRESTRICT\r\nENDRESTRICT\r\n");
  for (const char* format : {"", "--format=gcc", "--format=tty"}) {
    const Outcome outcome = lint(format);
    EXPECT_EQ(outcome.exitCode, 0) << format;
    EXPECT_EQ(outcome.output, "") << format;
    EXPECT_EQ(outcome.errors, "") << format;
  }
  EXPECT_EQ(lint("--format=json").output, "[]\n");
}

TEST_F(LintBinary, CannotCheckExitsWithTwo) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("zib.ctl", "");
  fs::create_directory(folder_.at("SUB"));
  write("SUB/zib.ctl", "");  // but no CONFIG.CTL there
  const struct {
    std::string arguments;
    std::string errors;
  } cases[] = {
      {"--bogus",
       "zedoruru-lint: unknown option '--bogus'\n"
       "Try 'zedoruru-lint --help' for more information.\n"},
      {"--format=xml",
       "zedoruru-lint: unknown format 'xml': use gcc, json or tty\n"
       "Try 'zedoruru-lint --help' for more information.\n"},
      {"''",
       "zedoruru-lint: a file name is empty\n"
       "Try 'zedoruru-lint --help' for more information.\n"},
      {"missing.ctl", "zedoruru-lint: File not found: missing.ctl\n"},
      {"sub", "zedoruru-lint: sub: is a folder, not a control file\n"},
      {"'z*.ctl'", "zedoruru-lint: z*.ctl: a name with wildcards is not one control file\n"},
      {"-C nowhere", "zedoruru-lint: cannot change to nowhere: No such file or directory\n"},
      {"-C SUB", "zedoruru-lint: WARNING: CONFIG.CTL is not found.\n"},
  };
  for (const auto& c : cases) {
    const Outcome outcome = lint(c.arguments);
    EXPECT_EQ(outcome.exitCode, 2) << c.arguments;
    EXPECT_EQ(outcome.output, "") << c.arguments;
    EXPECT_EQ(outcome.errors, c.errors) << c.arguments;
  }
}

TEST_F(LintBinary, NoDefaultControlFile) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  const Outcome outcome = lint("");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.errors, "zedoruru-lint: File not found: zib.ctl\n");
}

TEST_F(LintBinary, AnUnreadableFileDoesNotStopTheOthers) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("a.ctl", "");
  const Outcome outcome = lint("missing.ctl a.ctl --format=json");
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.output, "[]\n");
  EXPECT_EQ(outcome.errors, "zedoruru-lint: File not found: missing.ctl\n");
}

TEST_F(LintBinary, DrivesFromTheEmulatorConf) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("zib.ctl", "NEWS C:\\NEWS.TXT\r\n");
  fs::create_directories(folder_.at("c"));
  fs::create_directories(folder_.at("empty"));
  write("c/news.txt", "");
  write("emu.conf", "[autoexec]\nmount c c\n");
  write("other.conf", "[autoexec]\nmount c empty\n");
  const std::string notFound = "zib.ctl:1:6: error: News file \"C:\\NEWS.TXT\" is not found!\n";
  const struct {
    std::string arguments;
    std::string environment;
    std::string output;
  } cases[] = {
      {"--dosbox-conf emu.conf", "", ""},
      {"--dosbox-conf=emu.conf", "", ""},
      {"", "ZOVIDA_DOSBOX_CONF=emu.conf", ""},
      {"--dosbox-conf other.conf", "ZOVIDA_DOSBOX_CONF=emu.conf", notFound},
      {"--dosbox-conf=", "ZOVIDA_DOSBOX_CONF=emu.conf", notFound},
      {"--dosbox-conf emu.conf", "ZOVIDA_DRIVE_C=empty", notFound},
      {"", "", notFound},
  };
  for (const auto& c : cases) {
    const Outcome outcome = lint("--format=gcc " + c.arguments, c.environment);
    EXPECT_EQ(outcome.output, c.output) << c.arguments << " " << c.environment;
    EXPECT_EQ(outcome.errors, "") << c.arguments << " " << c.environment;
  }
}

TEST_F(LintBinary, EmulatorConfProblemsAreSaidOnceAndTheLintGoesOn) {
  write("CONFIG.CTL", configCtlWithBoards({}));
  write("a.ctl", "NEWS C:\\NEWS.TXT\r\n");
  write("b.ctl", "");
  fs::create_directories(folder_.at("c"));
  write("c/news.txt", "");
  write("emu.conf", "[autoexec]\nmount d\nmount c c\n");
  const Outcome outcome = lint("--dosbox-conf emu.conf a.ctl b.ctl");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.errors,
            "zedoruru-lint: emu.conf:2: mount line not understood (no folder for drive d); it "
            "maps no drive\n");
  const Outcome missing = lint("-C c --dosbox-conf gone.conf ../b.ctl");
  EXPECT_EQ(missing.exitCode, 2);  // c holds no CONFIG.CTL
  EXPECT_EQ(missing.errors,
            "zedoruru-lint: gone.conf: cannot be read (No such file or directory); no drive is "
            "taken from it\n"
            "zedoruru-lint: WARNING: CONFIG.CTL is not found.\n");
}

TEST_F(LintBinary, MisspeltKeywordInEveryFormat) {
  write("CONFIG.CTL", configCtlWithBoards({"General"}));
  write("zib.ctl", "SYSNAME Board\r\n  msgarae 4 GENERAL \"General\"\r\n");
  const struct {
    std::string format;
    std::string output;
  } cases[] = {
      {"gcc", "zib.ctl:2:3: warning: unknown keyword \"msgarae\"; did you mean MSGAREA?\n"},
      {"tty",
       "zib.ctl:2:3: warning: unknown keyword \"msgarae\"; did you mean MSGAREA?\n"
       "    2 |   msgarae 4 GENERAL \"General\"\n"
       "      |   ^\n"},
      {"json",
       "[\n{\"file\":\"zib.ctl\",\"given_name\":\"ZIB.CTL\",\"line\":2,\"column\":3,\"severity\":"
       "\"warning\","
       "\"kind\":\"unknown-keyword\",\"message\":\"unknown keyword \\\"msgarae\\\"; did you "
       "mean MSGAREA?\",\"raw_line\":\"  msgarae 4 GENERAL \\\"General\\\"\"}\n]\n"},
  };
  for (const auto& c : cases) {
    const Outcome warned = lint("--format=" + c.format);
    EXPECT_EQ(warned.exitCode, 1) << c.format;
    EXPECT_EQ(warned.output, c.output) << c.format;
    const Outcome quiet = lint("--no-keyword-warning --format=" + c.format);
    EXPECT_EQ(quiet.exitCode, 0) << c.format;
    EXPECT_EQ(quiet.output, c.format == "json" ? "[]\n" : "") << c.format;
  }
}

TEST_F(LintBinary, HelpAndVersion) {
  const Outcome help = lint("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.output.starts_with("Usage: zedoruru-lint [OPTIONS] [FILE...]\n"));
  // Each status with its endings, a missing file and memory run out among those of 2.
  EXPECT_NE(help.output.find("\nExit status:\n  0  nothing found\n"
                             "  1  at least one problem or warning found\n"
                             "  2  a usage error,"),
            std::string::npos)
      << help.output;
  EXPECT_NE(help.output.find("(missing, a folder, a wildcard name)"), std::string::npos);
  EXPECT_NE(help.output.find("memory that ran out\n"), std::string::npos);
  EXPECT_TRUE(help.output.ends_with("\nSee zedoruru-lint(1) and zedoruru(1).\n")) << help.output;
  const Outcome version = lint("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "zedoruru-lint (ZOVIDA 0.4)\n");
}

}  // namespace
}  // namespace zovida::harness
