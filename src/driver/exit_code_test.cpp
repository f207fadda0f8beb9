/*
 * Checks the exit code of each listed ending from a table, then the signal ending separately,
 * because its code also depends on the signal number.
 */
#include "driver/exit_code.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(CheckerExitCode, OneCodePerEnding) {
  const struct {
    Ending ending;
    int code;
  } cases[] = {
      {Ending::kDone, 0},
      {Ending::kUsage, 0},
      {Ending::kFileNotFound, 0},
      {Ending::kCannotOpen, 1},
      {Ending::kControlFileUnreadable, 1},
      {Ending::kNoConfigCtl, 2},
      {Ending::kConfigCtlUnreadable, 2},
      {Ending::kConfigCtlAborted, 0},
      {Ending::kAborted, 0},
      {Ending::kStopped, 0},
      {Ending::kBreak, 0},
      {Ending::kOutputFailure, 1},
      {Ending::kOutOfMemory, 1},
  };
  for (const auto& c : cases) {
    // The ending's number is printed on failure to tell which row broke.
    EXPECT_EQ(checkerExitCode(RunEnded{c.ending}), c.code) << static_cast<int>(c.ending);
  }
  // 128 + 15 = 143.
  EXPECT_EQ(checkerExitCode(RunEnded{Ending::kSignal, {}, 15}), 143);
}

}  // namespace
}  // namespace zovida
