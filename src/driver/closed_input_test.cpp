// The real checker started with its standard input closed: the first file it opens must not
// become the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

TEST(ClosedInput, GivesNoKeysAndLeavesTheFilesToTheRun) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  folder.write("zib.ctl", "RESTRICT\r\nRESTRICT\r\n");
  const ProgramOutcome outcome =
      runProgram(folder.path(), ProgramRun{{ZOVIDA_BINARY}, "", false, {}, true});
  EXPECT_EQ(outcome.exitCode, 0);
  // CONFIG.CTL is read whole (one board), and the prompt finds no key: Stop.
  EXPECT_EQ(outcome.snapshots(), 2u);  // the prompt's and the final screen
  EXPECT_EQ(outcome.finalScreen(),
            promptScreen(2,
                         {"Block error in line# 2", "", "RESTRICT", "",
                          " RESTRICT statement found inside of another RESTRICT statement. This "
                          "normally",
                          " points to a missing or misspelled ENDRESTRICT statment above this "
                          "line."},
                         "S"));
}

}  // namespace
}  // namespace zovida::harness
