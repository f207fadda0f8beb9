// The real checker and lint under scarce resources: with few descriptors a search or an open that
// cannot be made ends the run as a read error (never "not found" for a file that is there, never
// an abort), whatever the limit; past the file size limit the output fails with one message, in
// both programs alike.
#include <gtest/gtest.h>

#include <string>

#include "driver/run_test_support.h"
#include "files/shell_test_support.h"

namespace zovida::harness {
namespace {

// Every file the control file names is there, so any "not found" would be a lie.
class ScarceDescriptors : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(ZOVIDA_SANITIZED)
    // Its type checks test memory through a pipe: with no descriptor left they fail the program.
    GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    folder_.makeFolder("TEMP");
    folder_.makeFolder("TEXT");
    folder_.write("TEXT/NEWS.TXT", "news\r\n");
    folder_.write("TEXT/WELCOME.TXT", "hello\r\n");
    folder_.write("zib.ctl",
                  "TEMPDIR TEMP\r\nWELCOMEFILE TEXT\\WELCOME.TXT\r\nNEWS TEXT\\NEWS.TXT\r\n"
                  "MSGAREA 1 GEN \"General\"\r\n");
  }

  ProgramOutcome run(const char* program, unsigned descriptors) const {
    ProgramRun run;
    run.command = {program, "zib.ctl"};
    run.keys = std::string(8, 'C');
    run.descriptorLimit = descriptors;
    return runProgram(folder_.path(), run);
  }

  TemporaryFolder folder_;
};

TEST_F(ScarceDescriptors, TheCheckerEndsAsAReadErrorNeverNotFound) {
  bool sawReadError = false;
  for (unsigned limit = 4; limit <= 12; ++limit) {
    const ProgramOutcome outcome = run(ZOVIDA_BINARY, limit);
    const std::string last = outcome.finalScreen();
    EXPECT_EQ(outcome.signal, 0) << "limit " << limit << ": " << outcome.errors;
    EXPECT_EQ(last.find("not found"), std::string::npos) << "limit " << limit << ":\n" << last;
    EXPECT_EQ(last.find("not be found"), std::string::npos) << "limit " << limit << ":\n" << last;
    if (outcome.exitCode == 1) {
      EXPECT_NE(last.find("File cannot be read: zib.ctl (Too many open files)"),
                std::string::npos)
          << "limit " << limit << ":\n"
          << last;
      sawReadError = true;
    } else if (outcome.exitCode == 2) {
      EXPECT_NE(last.find("WARNING: CONFIG.CTL cannot be read (Too many open files)."),
                std::string::npos)
          << "limit " << limit << ":\n"
          << last;
      sawReadError = true;
    } else {
      EXPECT_EQ(outcome.exitCode, 0) << "limit " << limit << ":\n" << last;
      EXPECT_NE(last.find("Done."), std::string::npos) << "limit " << limit << ":\n" << last;
    }
  }
  EXPECT_TRUE(sawReadError) << "no limit was tight enough to matter";
  EXPECT_NE(run(ZOVIDA_BINARY, 64).finalScreen().find("Done."), std::string::npos);
}

TEST_F(ScarceDescriptors, TheLintEndsAsAFileThatCannotBeChecked) {
  for (unsigned limit = 4; limit <= 12; ++limit) {
    const ProgramOutcome outcome = run(ZOVIDA_LINT_BINARY, limit);
    EXPECT_EQ(outcome.signal, 0) << "limit " << limit << ": " << outcome.errors;
    EXPECT_EQ(outcome.output, "") << "limit " << limit;  // nothing found where all is there
    if (outcome.exitCode == 0) continue;
    EXPECT_EQ(outcome.exitCode, 2) << "limit " << limit << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find("(Too many open files)"), std::string::npos)
        << "limit " << limit << ": " << outcome.errors;
    EXPECT_EQ(outcome.errors.find("not found"), std::string::npos)
        << "limit " << limit << ": " << outcome.errors;
  }
  EXPECT_EQ(run(ZOVIDA_LINT_BINARY, 64).exitCode, 0);
}

// Output to a file past the file size limit (ulimit -f): the write fails, the program says so
// once and ends as an output failure, never killed by SIGXFSZ.
TEST(FileSizeLimit, BothProgramsEndAsAnOutputFailureWithOneMessage) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "SYSID ABCDEFGHIJKLMNOP" + std::to_string(i) + "\r\n";
  folder.write("big.ctl", lines);
  folder.write("keys", std::string(400, 'C'));
  const struct {
    const char* program;
    int exitCode;
    const char* message;
  } cases[] = {
      {ZOVIDA_BINARY, 1, "zedoruru: cannot write the output: File too large\n"},
      {ZOVIDA_LINT_BINARY, 2, "zedoruru-lint: cannot write the output: File too large\n"},
  };
  for (const auto& c : cases) {
    int exitCode = -1;
    commandOutput("cd " + shellQuoted(folder.path().string()) + " && (ulimit -f 4 && exec " +
                      shellQuoted(c.program) + " big.ctl < keys > out.txt 2> errors.txt)",
                  &exitCode);
    EXPECT_EQ(exitCode, c.exitCode) << c.program;
    EXPECT_EQ(folder.read("errors.txt"), c.message) << c.program;
  }
}

}  // namespace
}  // namespace zovida::harness
