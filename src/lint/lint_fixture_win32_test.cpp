// The real zedoruru-lint.exe on the fixture folder, output to a pipe: the same bytes in every
// format as on POSIX hosts (tests/fixtures/lint/expected.*), and the same exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "files/files_test_support.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

ProgramOutcome lint(const std::filesystem::path& folder, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZOVIDA_LINT_BINARY);
  return runProgram(folder, ProgramRun{std::move(arguments), "", false, {}});
}

TEST(WindowsLint, EveryFormatIsTheSameAsOnPosixHosts) {
  for (const std::string format : {"gcc", "json", "tty"}) {
    const ProgramOutcome outcome =
        lint(kLintFixtureFolder, {"--format=" + format, "zib.ctl", "surplus.ctl"});
    EXPECT_EQ(outcome.exitCode, 1) << format;
    EXPECT_EQ(outcome.output, readFile(kLintFixtureFolder + "/expected." + format)) << format;
  }
}

TEST(WindowsLint, ExitStatuses) {
  TemporaryFolder folder;
  EXPECT_EQ(lint(folder.path(), {}).exitCode, 2);  // no CONFIG.CTL
  folder.write("CONFIG.CTL", readFile(kLintFixtureFolder + "/CONFIG.CTL"));
  folder.write("zib.ctl", "");
  const ProgramOutcome clean = lint(folder.path(), {});
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.output, "");
  EXPECT_EQ(lint(folder.path(), {"missing.ctl"}).exitCode, 2);
  EXPECT_EQ(lint(folder.path(), {"--no-such-option"}).exitCode, 2);
}

}  // namespace
}  // namespace zovida::harness
