// The real zedoruru-lint on many lines of one area number: one diagnostic per line, so the
// output grows with the input, not with its square.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "files/files_test_support.h"
#include "hostcfg/hostcfg_test_support.h"

namespace zovida::harness {
namespace {

constexpr std::int64_t kLines = 100000;

class LintRepeatedNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.write("CONFIG.CTL", configCtlWithBoards({"General"}));
    std::string lines;
    for (std::int64_t i = 0; i < kLines; ++i) lines += "MSGAREA 1 A \"General\"\r\n";
    folder_.write("zib.ctl", lines);
  }
  ProgramOutcome lint(const std::string& format) {
    return runProgram(folder_.path(), ProgramRun{{ZOVIDA_LINT_BINARY, format}, "", false, {}});
  }
  TemporaryFolder folder_;
};

TEST_F(LintRepeatedNumbers, OneLineOfOutputPerRepeatingLine) {
  const ProgramOutcome outcome = lint("--format=gcc");
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), kLines - 1);
  EXPECT_TRUE(outcome.output.starts_with(
      "zib.ctl:2:9: error: Area number duplicate: 1 (also on line 1)\n"
      "zib.ctl:3:9: error: Area number duplicate: 1 (also on lines 1 and 2)\n"))
      << outcome.output.substr(0, 200);
  EXPECT_TRUE(outcome.output.ends_with(
      "zib.ctl:100000:9: error: Area number duplicate: 1 (also on lines 1, 2, 3, 4, 5 and "
      "99994 more)\n"));
}

TEST_F(LintRepeatedNumbers, JsonListsTheFirstEarlierLinesAndCountsThemAll) {
  const ProgramOutcome outcome = lint("--format=json");
  EXPECT_EQ(outcome.exitCode, 1);
  const auto document = nlohmann::json::parse(outcome.output);
  ASSERT_EQ(document.size(), static_cast<std::size_t>(kLines - 1));
  EXPECT_EQ(document[0]["earlier_lines"], nlohmann::json::array({1}));
  EXPECT_EQ(document[0]["earlier_line_count"], 1);
  EXPECT_EQ(document.back()["line"], kLines);
  EXPECT_EQ(document.back()["earlier_lines"], nlohmann::json::array({1, 2, 3, 4, 5}));
  EXPECT_EQ(document.back()["earlier_line_count"], kLines - 1);
}

}  // namespace
}  // namespace zovida::harness
