// Whole outputs of the real zedoruru-lint on the fixture folder, which holds every kind of
// report and both warnings: one expected file per format (tests/fixtures/lint/expected.*).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>

#include "files/shell_test_support.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

struct Outcome {
  int exitCode = -1;
  std::string output;
};

Outcome run(const std::string& command) {
  FILE* pipe = popen(("cd '" + kLintFixtureFolder + "' && " + command).c_str(), "r");
  Outcome outcome;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, got);
  outcome.exitCode = WEXITSTATUS(pclose(pipe));
  return outcome;
}

std::string expected(const std::string& format) {
  return readFile(kLintFixtureFolder + "/expected." + format);
}

const std::string kLint = std::string(ZOVIDA_LINT_BINARY) + " ";

TEST(LintFixture, EveryFormatWhole) {
  for (const std::string format : {"gcc", "json", "tty"}) {
    const Outcome outcome = run(kLint + "--format=" + format + " zib.ctl surplus.ctl");
    EXPECT_EQ(outcome.exitCode, 1) << format;
    EXPECT_EQ(outcome.output, expected(format)) << format;
  }
}

// The hints folder beside the fixture: a host with boards a name is nearly right for, a file
// with a byte-order mark and such names, and one written with LF line ends.
TEST(LintFixture, FileHintsAndSuggestionsInEveryFormatWhole) {
  const std::string hints = kLintFixtureFolder + "-hints/";
  for (const std::string format : {"gcc", "json", "tty"}) {
    const Outcome outcome = run("cd ../lint-hints && " + kLint + "--format=" + format +
                                " hints.ctl lf.ctl");
    EXPECT_EQ(outcome.exitCode, 1) << format;
    EXPECT_EQ(outcome.output, readFile(hints + "expected." + format)) << format;
  }
  // The switch leaves the checker's reports, suggestions included, and nothing else.
  std::string reportsOnly;
  for (const std::string& line : rowsOf(readFile(hints + "expected.gcc"))) {
    if (line.find(": warning: ") == std::string::npos) reportsOnly += line + "\n";
  }
  EXPECT_EQ(run("cd ../lint-hints && " + kLint + "--no-file-warning hints.ctl lf.ctl").output,
            reportsOnly);
}

TEST(LintFixture, AWarningAloneExitsWithOne) {
  const Outcome outcome = run(kLint + "surplus.ctl");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output,
            "surplus.ctl:2:1: warning: ENDRESTRICT was used without a matching RESTRICT.\n");
}

TEST(LintFixture, GccIsTheDefaultOffATerminal) {
  EXPECT_EQ(run(kLint + "zib.ctl surplus.ctl").output, expected("gcc"));
}

// Each line of text with prefix put in front.
std::string prefixed(const std::string& prefix, const std::string& text) {
  std::string out;
  for (const std::string& line : rowsOf(text)) out += prefix + line + "\n";
  return out;
}

// After -C, file names are still paths from the folder the lint was started in.
TEST(LintFixture, ChangesFolderFirst) {
  const Outcome outcome = run("cd .. && " + kLint + "-C lint zib.ctl surplus.ctl");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.output, prefixed("lint/", expected("gcc")));
  const std::string folder = std::filesystem::canonical(kLintFixtureFolder).string();
  const Outcome fromRoot = run("cd / && " + kLint + "-C '" + folder + "' surplus.ctl");
  EXPECT_EQ(fromRoot.output, folder.substr(1) + "/" + rowsOf(expected("gcc")).back() + "\n");
}

// On a terminal (a pseudo-terminal made by script(1), which ends lines with CR LF) the default
// is the tty format, in colour unless NO_COLOR is set and not empty. The expected glyphs are
// UTF-8, so the locale is, whatever the test's own.
std::string onTerminal(const std::string& environment) {
  std::string output = run("LC_ALL=C.UTF-8 " + environment + " script -qec '" + kLint +
                           "zib.ctl surplus.ctl' /dev/null")
                           .output;
  for (std::size_t at; (at = output.find("\r\n")) != std::string::npos;) output.erase(at, 1);
  return output;
}

TEST(LintFixture, TtyOnATerminal) {
  if (const std::string problem = pseudoTerminalProblem(); !problem.empty()) FAIL() << problem;
  EXPECT_EQ(onTerminal("NO_COLOR=1"), expected("tty"));
  const std::string coloured = onTerminal("env -u NO_COLOR TERM=xterm");
  EXPECT_NE(coloured, expected("tty"));
  EXPECT_EQ(coloured.find("zib.ctl:3:15: error:"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[1mzib.ctl:3:15: \x1b[0m\x1b[1;31merror:\x1b[0m"),
            std::string::npos);
}

}  // namespace
}  // namespace zovida::harness
