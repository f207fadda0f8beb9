// Big control files: many MSGAREA lines, with distinct area numbers and with every number twice.
// Each run completes; only its outcome is checked.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "driver/run_test_support.h"
#include "files/file_system_posix.h"

namespace zovida::harness {
namespace {

std::string msgAreaLine(std::int64_t number) {
  return "MSGAREA " + std::to_string(number) + " TAG" + std::to_string(number) + " \"General\"\r\n";
}

TEST(BigInput, HundredThousandDistinctAreaNumbers) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  std::string lines;
  for (std::int64_t number = 1; number <= 100000; ++number) lines += msgAreaLine(number);
  folder.write("zib.ctl", lines);
  const ProgramOutcome outcome = runBinary(folder.path(), {});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.output, screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                      "= Reading ZIB.CTL... 100000", "Done."}));
}

// Each second line of a pair repeats the number of the first: one duplicate report per pair,
// each answered with Continue.
TEST(BigInput, TwentyThousandLinesInPairsOfEqualNumbers) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  std::string lines;
  for (std::int64_t line = 0; line < 20000; ++line) lines += msgAreaLine(line / 2 + 1);
  folder.write("zib.ctl", lines);
  const PosixFileSystem fileSystem({}, folder.path().string());
  const RunOutcome outcome = runChecker(fileSystem, "", {}, std::string(10000, 'c'));
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.errorCount, 10000);
  EXPECT_EQ(outcome.snapshots.size(), 10001u);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 20000", "10000 errors found."}));
}

}  // namespace
}  // namespace zovida::harness
