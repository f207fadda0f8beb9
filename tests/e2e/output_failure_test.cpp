// Output that cannot be written is never taken for success: the real lint, in each format, and
// the real headless checker, with standard output on /dev/full, on a closed descriptor and on a
// pipe whose reader has gone.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"

namespace zovida::e2e {
namespace {

using harness::configCtlWithBoards;
using harness::ProgramOutcome;
using Output = harness::ProgramOutput;
using harness::TemporaryFolder;

class OutputFailure : public ::testing::Test {
 protected:
  OutputFailure() {
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    folder_.write("zib.ctl", "SYSID ABCDEFGHI\r\nRESTRICT\r\nRESTRICT\r\n");
    folder_.write("clean.ctl", "SYSID ABC\r\n");
  }

  ProgramOutcome run(std::vector<std::string> command, Output output) {
    return harness::runProgram(
        folder_.path(), harness::ProgramRun{std::move(command), "", false, {}, false, output});
  }

  TemporaryFolder folder_;
};

const std::string kLint = ZOVIDA_LINT_BINARY;
const std::string kChecker = ZOVIDA_BINARY;

struct Program {
  std::vector<std::string> command;
  int failureExitCode;
  std::string prefix;  // of its message
};

const Program kWritingPrograms[] = {
    {{kLint, "--format=gcc"}, 2, "zedoruru-lint"},
    {{kLint, "--format=json"}, 2, "zedoruru-lint"},
    {{kLint, "--format=tty"}, 2, "zedoruru-lint"},
    {{kLint, "--format=json", "clean.ctl"}, 2, "zedoruru-lint"},  // only "[]"
    {{kLint, "--help"}, 2, "zedoruru-lint"},
    {{kLint, "--version"}, 2, "zedoruru-lint"},
    {{kChecker}, 1, "zedoruru"},  // headless: no key answers the first prompt
    {{kChecker, "clean.ctl"}, 1, "zedoruru"},
    {{kChecker, "--help"}, 1, "zedoruru"},
    {{kChecker, "--version"}, 1, "zedoruru"},
};

std::string described(const Program& program) {
  std::string text;
  for (const std::string& word : program.command) text += word + " ";
  return text;
}

TEST_F(OutputFailure, OneMessageAndAFailingExitCode) {
  const struct {
    Output output;
    std::string cause;
  } outputs[] = {
      {Output::kFullDevice, "No space left on device"},
      {Output::kClosed, "Bad file descriptor"},
      {Output::kGonePipeIgnored, "Broken pipe"},
  };
  for (const Program& program : kWritingPrograms) {
    for (const auto& output : outputs) {
      SCOPED_TRACE(described(program) + "> " + output.cause);
      const ProgramOutcome result = run(program.command, output.output);
      EXPECT_EQ(result.exitCode, program.failureExitCode);
      EXPECT_EQ(result.errors,
                program.prefix + ": cannot write the output: " + output.cause + "\n");
    }
  }
}

// A pipe whose reader has gone ends the program by SIGPIPE, as "| head" users expect.
TEST_F(OutputFailure, ABrokenPipeEndsBySigpipe) {
  for (const Program& program : kWritingPrograms) {
    SCOPED_TRACE(described(program));
    const ProgramOutcome result = run(program.command, Output::kGonePipe);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.errors, "");
  }
}

// A message on standard error between two files does not lose the cause of a failed write.
TEST_F(OutputFailure, TheCauseIsNamedAfterAnotherMessage) {
  const ProgramOutcome result =
      run({kLint, "--format=gcc", "zib.ctl", "missing.ctl"}, Output::kFullDevice);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.errors,
            "zedoruru-lint: File not found: missing.ctl\n"
            "zedoruru-lint: cannot write the output: No space left on device\n");
}

// Nothing to write is no failure: a clean file in the gcc and tty formats.
TEST_F(OutputFailure, NothingWrittenIsNoFailure) {
  for (const char* format : {"--format=gcc", "--format=tty"}) {
    const ProgramOutcome result = run({kLint, format, "clean.ctl"}, Output::kFullDevice);
    EXPECT_EQ(result.exitCode, 0) << format;
    EXPECT_EQ(result.errors, "") << format;
  }
}

}  // namespace
}  // namespace zovida::e2e
