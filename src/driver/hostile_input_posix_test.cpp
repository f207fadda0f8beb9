// Hostile input to the real executable in headless mode: names that are no readable file,
// damaged CONFIG.CTL files, huge and binary control files. Every run ends by itself with a
// stated screen and exit code, and shows every byte as a glyph.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run_test_support.h"
#include "screen/glyphs.h"
#include "screen/screen_test_support.h"

namespace zovida::harness {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOneBoard = " 1 message areas found.";

std::string boardRecord(std::string_view name) {
  std::string data(name);
  data.resize(16, ' ');
  return configRecord(0x0A, data);
}

const std::string kVersion23 = configRecord(0xFF, "\x02\x03");

// Every byte value but the CR that ends a line and the Ctrl-Z that ends the file.
std::string everyLineByte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != kCtrlZ) bytes += static_cast<char>(byte);
  }
  return bytes;
}

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("CONFIG.CTL", configCtlWithBoards({"General"})); }

  // Runs the checker; requires it to end by itself with showable output.
  ProgramOutcome check(std::vector<std::string> arguments, std::string keys = "",
                       bool unprivileged = false) {
    return checkWith(std::move(arguments), {}, std::move(keys), unprivileged);
  }

  // check(), with environment settings added.
  ProgramOutcome checkWith(std::vector<std::string> arguments, std::vector<std::string> environment,
                           std::string keys = "", bool unprivileged = false) {
    arguments.insert(arguments.begin(), ZOVIDA_BINARY);
    ProgramOutcome outcome =
        runProgram(folder.path(), ProgramRun{std::move(arguments), std::move(keys), unprivileged,
                                             std::move(environment)});
    EXPECT_EQ(outcome.signal, 0) << "the checker was killed (a hang, or a crash)";
    EXPECT_TRUE(isShowableText(outcome.output)) << outcome.output;
    return outcome;
  }

  TemporaryFolder folder;
};

TEST_F(HostileInput, ControlFileThatIsNoFile) {
  fs::create_directory(folder.at("sub"));
  folder.write("sub/inner.ctl", "");
  ASSERT_EQ(::mkfifo(folder.at("fifo.ctl").c_str(), 0644), 0);  // no writer: opening it would hang
  fs::create_symlink("nowhere", folder.at("dangling.ctl"));
  fs::create_symlink("loop.ctl", folder.at("loop.ctl"));
  fs::create_directory(folder.at("zib.ctl"));
  const struct {
    std::string name;
    int exitCode;
    std::string screen;
  } cases[] = {
      // No argument: the default name finds no file, which leaves no name at all.
      {"", 0,
       screenOf({kBanner, "", "Command: ZEDORURU <zibfile.ctl>", "",
                 "The default is ZIB.CTL if not given on the command line."})},
      {"sub", 0, screenOf({kBanner, "File not found: sub"})},
      {"fifo.ctl", 0, screenOf({kBanner, "File not found: fifo.ctl"})},
      {"dangling.ctl", 0, screenOf({kBanner, "File not found: dangling.ctl"})},
      {"loop.ctl", 0, screenOf({kBanner, "File not found: loop.ctl"})},
      // The search finds a file inside the folder, which is no one file to open.
      {"sub\\", 1, screenOf({kBanner, kVersionLine, kOneBoard, "File cannot be opened: sub\\"})},
  };
  for (const auto& c : cases) {
    const ProgramOutcome outcome =
        check(c.name.empty() ? std::vector<std::string>{} : std::vector{c.name});
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(outcome.finalScreen(), c.screen) << c.name;
  }
}

TEST_F(HostileInput, ConfigCtlThatIsNoFile) {
  folder.write("zib.ctl", "SYSOP me\r\n");
  const std::string missing = screenOf({kBanner, "WARNING: CONFIG.CTL is not found."});
  const struct {
    std::string what;
    void (*make)(const fs::path&);
  } cases[] = {
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"a dangling link", [](const fs::path& at) { fs::create_symlink("nowhere", at); }},
  };
  for (const auto& c : cases) {
    fs::remove(folder.at("CONFIG.CTL"));
    c.make(folder.at("CONFIG.CTL"));
    const ProgramOutcome outcome = check({});
    EXPECT_EQ(outcome.exitCode, 2) << c.what;
    EXPECT_EQ(outcome.finalScreen(), missing) << c.what;
  }
}

// Unreadable files are found by the search but cannot be opened. Root reads every file, so the
// checker then runs as the user nobody.
TEST_F(HostileInput, UnreadableFiles) {
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
  folder.write("locked.ctl", "SYSOP me\r\n");
  fs::permissions(folder.at("locked.ctl"), fs::perms::none);

  ProgramOutcome outcome = check({"locked.ctl"}, "", true);
  if (outcome.exitCode == kCannotRunAsNobody)
    GTEST_SKIP() << "cannot run as the user nobody here, or nobody cannot reach " << folder.path();
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.finalScreen(),
            screenOf({kBanner, kVersionLine, kOneBoard, "File cannot be opened: locked.ctl"}));

  fs::permissions(folder.at("locked.ctl"), fs::perms::owner_read | fs::perms::others_read);
  fs::permissions(folder.at("CONFIG.CTL"), fs::perms::none);
  outcome = check({"locked.ctl"}, "", true);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, "WARNING: CONFIG.CTL cannot be read."}));
}

// A damaged CONFIG.CTL never ends the run: the records read in full count, and reading stops at
// the first record the file does not hold whole.
TEST_F(HostileInput, DamagedConfigCtl) {
  folder.write("zib.ctl", "");
  const struct {
    std::string what;
    std::string bytes;
    std::string versionLine;
    std::string countLine;
  } cases[] = {
      {"truncated inside a header", kVersion23 + boardRecord("General") + "\x0A\x12",
       std::string(kVersionLine), std::string(kOneBoard)},
      {"truncated inside data", kVersion23 + boardRecord("General") + "\x0A\x12\x00Gen",
       std::string(kVersionLine), std::string(kOneBoard)},
      {"truncated inside the version record", std::string("\xFF\x03\x00\x02\x03", 5),
       "Reading message board names from CONFIG.CTL file which is VELM 0 format.",
       " 0 message areas found."},
      {"no end marker", kVersion23 + boardRecord("General"), std::string(kVersionLine),
       std::string(kOneBoard)},
      {"a record length past the end",
       kVersion23 + "\x0A\xFF\xFF" + std::string("Sales").append(11, ' ') + '\0',
       std::string(kVersionLine), " 0 message areas found."},
      {"lengths of 0xFFFF",
       kVersion23 + configRecord(0x0A, std::string("Big").append(65532, ' ')) +
           configRecord(0x05, std::string(65535, '\xFF')) +
           configRecord(0xFF, "\x03" + std::string(65533, '\0') + "\x01") + '\0',
       "Reading message board names from CONFIG.CTL file which is VELM 3.1 format.",
       std::string(kOneBoard)},
      {"a zero type byte with a full header",
       configRecord(0x00, "xy") + kVersion23 + boardRecord("General") + '\0',
       std::string(kVersionLine), std::string(kOneBoard)},
  };
  for (const auto& c : cases) {
    folder.write("CONFIG.CTL", c.bytes);
    const ProgramOutcome outcome = check({});
    EXPECT_EQ(outcome.exitCode, 0) << c.what;
    EXPECT_EQ(outcome.finalScreen(),
              screenOf({kBanner, c.versionLine, c.countLine, "= Reading ZIB.CTL...", "Done."}))
        << c.what;
  }
}

// Board records beyond the 64th are read past: their names are not held.
TEST_F(HostileInput, BoardsBeyondTheSixtyFourthAreNotHeld) {
  std::string boards = kVersion23;
  for (int i = 1; i <= 200; ++i) boards += boardRecord("Board" + std::to_string(i));
  folder.write("CONFIG.CTL", boards + '\0');
  folder.write("zib.ctl", "MSGAREA 1 A \"Board64\"\r\nMSGAREA 2 B \"Board65\"\r\n");
  // The record loop takes a key after each record, so keys for it come first.
  const ProgramOutcome outcome = check({}, std::string(201 + 3, 'c'));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.snapshots(), 2u) << "one report";
  EXPECT_NE(outcome.output.find(" Message board \"Board65\" not found in MORVA."),
            std::string::npos);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 64 message areas found.",
                                             "= Reading ZIB.CTL... 2", "1 errors found."}));
}

// The line is read whole and echoed whole by the report (the screen scrolls under it); after
// Continue the run goes on to its summary.
TEST_F(HostileInput, ControlFileOfOneFiftyMegabyteLine) {
  folder.write("zib.ctl",
               "RESTRICT\r\nRESTRICT " + std::string(50 << 20, 'x') + "\r\nENDRESTRICT\r\n");
  const ProgramOutcome outcome = check({}, "cccc");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.snapshots(), 2u) << "one prompt, then the final screen";
  EXPECT_NE(outcome.finalScreen().find(" 3 "), std::string::npos);
  EXPECT_NE(outcome.finalScreen().find("\n1 errors found."), std::string::npos);
}

// Lines holding every byte value are read whole and echoed by the reports as glyphs (a TAB as a
// blank); the Ctrl-Z ends the file.
TEST_F(HostileInput, EveryByteValueInLines) {
  folder.write("zib.ctl", "RESTRICT\r\nRESTRICT " + everyLineByte() + "\r\nSYSID " +
                              everyLineByte() + "\r\n" + std::string(3, '\0') +
                              "\r\nENDRESTRICT\r\n\x1a" + everyLineByte());
  const ProgramOutcome outcome = check({}, "cccccccc");
  EXPECT_EQ(outcome.exitCode, 0);
  const std::string echo = toUtf8("RESTRICT  \x01\x02");
  EXPECT_NE(outcome.output.find("\n" + echo), std::string::npos) << outcome.output;
  // The summary follows the reading notice. Below it only column 80 may hold a glyph: the
  // clean-up after Continue blanks columns 1 to 79, and the long echoes reached column 80.
  std::istringstream rows(outcome.finalScreen());
  std::vector<std::string> screen;
  for (std::string row; std::getline(rows, row);) screen.push_back(row);
  ASSERT_EQ(screen.size(), 25u);
  const std::vector<std::string> top = {std::string(kBanner), std::string(kVersionLine),
                                        std::string(kOneBoard), "= Reading ZIB.CTL... 5",
                                        "2 errors found."};
  EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + 5), top);
  for (std::size_t row = 5; row < screen.size(); ++row) {
    EXPECT_TRUE(screen[row].empty() || screen[row].find_first_not_of(' ') == 79) << screen[row];
  }
}

// The name is shown in the reading notice or after "File not found: ": as glyphs, never as
// control codes.
TEST_F(HostileInput, ControlCodesInTheControlFileName) {
  std::string name = "ctl";
  for (int byte = 1; byte < 256; ++byte) {
    if (byte < ' ' || byte >= 0x7F) name += static_cast<char>(byte);
  }
  folder.write(name, "SYSOP me\r\n");
  // DOS refuses bytes of 128 and more: the long view finds the file.
  ProgramOutcome outcome = checkWith({name}, {"ZOVIDA_LONG_NAMES=1"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_NE(outcome.finalScreen().find("\nDone.\n"), std::string::npos) << outcome.output;

  outcome = check({"missing" + name});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen().rfind("ZOVIDA 0.4\nFile not found: missingctl\u263A", 0), 0u)
      << outcome.output;
}

}  // namespace
}  // namespace zovida::harness
