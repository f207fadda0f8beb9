// No control code reaches a terminal: the real lint in each format and the real checker's
// snapshots on a pseudo-terminal, in a UTF-8 locale and in one that is not, with a file name and
// a line that would put CSI on it; into a pipe, file names keep their bytes. Colour follows
// --color, NO_COLOR and TERM.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "files/shell_test_support.h"
#include "screen/screen_test_support.h"

namespace zovida::e2e {
namespace {

using harness::configCtlWithBoards;
using harness::ProgramOutcome;
using Output = harness::ProgramOutput;
using harness::isShowableOn;
using harness::TemporaryFolder;

// A raw C1 byte, U+009B in UTF-8 and ESC in the name; in the line, byte 0xBE (whose glyph U+255B
// ends in 0x9B in UTF-8) and ESC.
const std::string kHostileName = "x\x1b[2J\x9b\xc2\x9b.ctl";

class TerminalText : public ::testing::Test {
 protected:
  TerminalText() {
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    folder_.write(kHostileName, "NEWS \xbe[2J\x1b\r\n");
    folder_.write("zib.ctl", "SYSID ABCDEFGHI\r\n");
  }

  ProgramOutcome run(std::vector<std::string> command, Output output,
                     std::vector<std::string> environment) {
    if (output == Output::kTerminal) {
      if (const std::string problem = harness::pseudoTerminalProblem(); !problem.empty()) {
        ADD_FAILURE() << problem;
        return {};
      }
    }
    // The hostile name holds bytes that DOS refuses: the long view finds it.
    environment.push_back("ZOVIDA_LONG_NAMES=1");
    return harness::runProgram(
        folder_.path(),
        harness::ProgramRun{std::move(command), "", false, std::move(environment), false, output});
  }

  TemporaryFolder folder_;
};

const std::string kLint = ZOVIDA_LINT_BINARY;
const std::string kUtf8 = "LC_ALL=C.UTF-8";
const std::string kPlain = "LC_ALL=C";

TEST_F(TerminalText, NoLintFormatWritesAControlCodeToATerminal) {
  for (const char* format : {"--format=gcc", "--format=json", "--format=tty"}) {
    for (const std::string& locale : {kUtf8, kPlain}) {
      SCOPED_TRACE(std::string(format) + " " + locale);
      const ProgramOutcome result = run({kLint, format, "--color=never", kHostileName},
                                        Output::kTerminal, {locale, "TERM=xterm"});
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_FALSE(result.output.empty());
      EXPECT_TRUE(isShowableOn(locale == kUtf8, result.output)) << result.output;
    }
  }
}

TEST_F(TerminalText, GccLineOnATerminalAndIntoAPipe) {
  const struct {
    Output output;
    std::string locale;
    std::string line;
  } cases[] = {
      {Output::kTerminal, kUtf8,
       "x\\x1B[2J\\x9B\\xC2\\x9B.ctl:1:6: error: News file \"╛[2J←\" is not found!\n"},
      {Output::kTerminal, kPlain,
       "x\\x1B[2J\\x9B\xc2\\x9B.ctl:1:6: error: News file \"+[2J<\" is not found!\n"},
      {Output::kPipe, kUtf8, kHostileName + ":1:6: error: News file \"╛[2J←\" is not found!\n"},
      {Output::kPipe, kPlain, kHostileName + ":1:6: error: News file \"╛[2J←\" is not found!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale + (c.output == Output::kPipe ? " pipe" : " terminal"));
    EXPECT_EQ(run({kLint, "--format=gcc", kHostileName}, c.output, {c.locale}).output, c.line);
    const std::string tty =
        run({kLint, "--format=tty", "--color=never", kHostileName}, c.output, {c.locale}).output;
    EXPECT_TRUE(tty.starts_with(c.line)) << tty;
  }
}

// JSON into a pipe is valid UTF-8 with no control code left raw, and means the name as given.
TEST_F(TerminalText, JsonIntoAPipeEscapesEveryControlCode) {
  const ProgramOutcome result = run({kLint, "--format=json", kHostileName}, Output::kPipe, {kUtf8});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_TRUE(isShowableOn(true, result.output)) << result.output;
  const auto document = nlohmann::json::parse(result.output);
  // The raw 0x9B is not UTF-8 and cannot be carried; U+009B is, escaped.
  EXPECT_EQ(document[0]["file"], "x\x1b[2J\xef\xbf\xbd\xc2\x9b.ctl");
  EXPECT_NE(result.output.find("\"file\":\"x\\u001b[2J\xef\xbf\xbd\\u009b.ctl\""),
            std::string::npos)
      << result.output;
  EXPECT_EQ(document[0]["raw_line"], "NEWS ╛[2J←");
}

TEST_F(TerminalText, MessagesOnStandardErrorNeverCarryAControlCode) {
  const ProgramOutcome result =
      run({kLint, "gone\x1b]0;x\x07\xc2\x9b.ctl"}, Output::kPipe, {kUtf8});
  EXPECT_EQ(result.errors, "zedoruru-lint: File not found: gone\\x1B]0;x\\x07\\xC2\\x9B.ctl\n");
}

TEST_F(TerminalText, TtyColourFollowsColorNoColorAndTerm) {
  const struct {
    std::string option;
    Output output;
    std::vector<std::string> environment;
    bool colour;
  } cases[] = {
      {"--color=auto", Output::kTerminal, {"TERM=xterm"}, true},
      {"--color=auto", Output::kTerminal, {"TERM=dumb"}, false},
      {"--color=auto", Output::kTerminal, {"TERM=xterm", "NO_COLOR=1"}, false},
      {"--color=never", Output::kTerminal, {"TERM=xterm"}, false},
      {"--color=always", Output::kTerminal, {"TERM=dumb", "NO_COLOR=1"}, true},
      {"--color=always", Output::kPipe, {"TERM=xterm"}, true},
      {"--color=auto", Output::kPipe, {"TERM=xterm"}, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> environment = c.environment;
    environment.push_back(kUtf8);
    if (c.environment.size() == 1) environment.push_back("NO_COLOR=");
    const ProgramOutcome result = run({kLint, "--format=tty", c.option}, c.output, environment);
    SCOPED_TRACE(c.option + " " + c.environment.front());
    EXPECT_EQ(result.output.find("\x1b[1;31merror:\x1b[0m") != std::string::npos, c.colour)
        << result.output;
    EXPECT_EQ(result.output.find('\x1b') != std::string::npos, c.colour);
  }
}

// The checker's output on a terminal that cannot be driven, less the carriage return that the
// terminal library writes while it tries the terminal.
std::string snapshotsOnDumbTerminal(ProgramOutcome result) {
  std::erase(result.output, '\r');
  return result.output;
}

// On a terminal that cannot be driven (TERM=dumb) the checker shows headless snapshots: ASCII
// look-alikes in a locale that is not UTF-8, UTF-8 glyphs otherwise. Without keys, the prompt
// stops; the last snapshot is the final screen.
TEST_F(TerminalText, SnapshotsOnATerminalFollowTheLocale) {
  const auto finalScreen = [](const std::string& snapshots) {
    return snapshots.substr(snapshots.rfind("\f\n") + 2);
  };
  const auto screen = [](const std::string& separator, const std::string& notice,
                         const std::string& value) {
    std::vector<std::string> rows = {
        "ZOVIDA 0.4",
        "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
        " 1 message areas found.",
        "= Reading " + notice + "... 1",
        separator,
        "NEWS " + value,
        "",
        "News file \"" + value + "\" is not found!",
        separator};
    rows.resize(22);
    rows.push_back("<C>ontinue, <S>top? S");
    return harness::screenOf(rows);
  };
  const std::string plain = snapshotsOnDumbTerminal(
      run({ZOVIDA_BINARY, kHostileName}, Output::kTerminal, {kPlain, "TERM=dumb"}));
  EXPECT_EQ(finalScreen(plain), screen(std::string(79, '-'), "X<[2Jc+c.CTL", "+[2J<"));
  EXPECT_TRUE(isShowableOn(false, plain));
  EXPECT_EQ(std::count_if(plain.begin(), plain.end(),
                          [](char c) { return static_cast<unsigned char>(c) >= 0x80; }),
            0);

  const std::string utf8 = snapshotsOnDumbTerminal(
      run({ZOVIDA_BINARY, kHostileName}, Output::kTerminal, {kUtf8, "TERM=dumb"}));
  EXPECT_EQ(finalScreen(utf8), screen(harness::kSeparatorGlyphs, "X←[2J¢┬¢.CTL", "╛[2J←"));
  EXPECT_TRUE(isShowableOn(true, utf8));
}

}  // namespace
}  // namespace zovida::e2e
