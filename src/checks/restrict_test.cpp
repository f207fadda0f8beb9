#include "checks/restrict.h"

#include <gtest/gtest.h>

#include "checks/check_test_support.h"

namespace zovida::harness {
namespace {

enum class Block { kRestrict, kEndRestrict };

std::vector<std::string> blockReportBody(long lineNumber, const std::string& echo, Block block) {
  std::vector<std::string> body = {"Block error in line# " + std::to_string(lineNumber), "", echo,
                                   ""};
  if (block == Block::kRestrict) {
    body.push_back(" RESTRICT statement found inside of another RESTRICT statement. This normally");
    body.push_back(" points to a missing or misspelled ENDRESTRICT statment above this line.");
  } else {
    body.push_back(
        " ENDRESTRICT found without a matching RESTRICT statement. This normally points");
    body.push_back(" to a missing or misspelled RESTRICT statment above this line.");
  }
  return body;
}

TEST(BlockErrorReport, WholeScreen) {
  std::string lines = "RESTRICT\r\n";
  for (int i = 2; i < 12; ++i) lines += i % 2 == 0 ? "\r\n" : "; comment\r\n";
  lines += "RESTRICT 50\r\n";
  const auto outcome = runChecker(boardFolder(lines), "", "", "c");
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  // clang-format off
  EXPECT_EQ(outcome.snapshots[0],
            screenOf({"ZOVIDA 0.4",
                      "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
                      " 1 message areas found.",
                      "= Reading ZIB.CTL... 12",
                      kSeparatorGlyphs,
                      "Block error in line# 12",
                      "",
                      "RESTRICT 50",
                      "",
                      " RESTRICT statement found inside of another RESTRICT statement. This normally",
                      " points to a missing or misspelled ENDRESTRICT statment above this line.",
                      kSeparatorGlyphs,
                      "", "", "", "", "", "", "", "", "", "",
                      "<C>ontinue, <S>top?"}));
  // clang-format on
  EXPECT_EQ(outcome.finalScreen(),
            endScreen(12, {"WARNING: RESTRICT was used without a matching ENDRESTRICT.",
                           "1 errors found."}));
}

// The depth starts at 0; a report comes before the depth changes, and the end of run warns
// from the final depth.
TEST(RestrictDepth, ReportsAndFinalWarning) {
  struct Expected {
    long lineNumber;
    std::string echo;
    Block block;
  };
  constexpr char kOpenWarning[] = "WARNING: RESTRICT was used without a matching ENDRESTRICT.";
  constexpr char kCloseWarning[] = "WARNING: ENDRESTRICT was used without a matching RESTRICT.";
  const struct {
    std::vector<std::string> lines;
    std::vector<Expected> reports;
    std::string warning;  // empty: none
  } cases[] = {
      {{"RESTRICT", "RESTRICT", "ENDRESTRICT"}, {{2, "RESTRICT", Block::kRestrict}}, ""},
      {{"RESTRICT", "RESTRICT", "RESTRICT"},
       {{2, "RESTRICT", Block::kRestrict}, {3, "RESTRICT", Block::kRestrict}},
       kOpenWarning},
      {{"ENDRESTRICT"}, {}, kCloseWarning},
      {{"ENDRESTRICT", "ENDRESTRICT"}, {{2, "ENDRESTRICT", Block::kEndRestrict}}, ""},
      {{"ENDRESTRICT", "SYSOP x", "RESTRICT"}, {}, ""},
      {{"RESTRICT", "ENDRESTRICT", "RESTRICT", "ENDRESTRICT"}, {}, ""},
      {{"RESTRICT"}, {}, kOpenWarning},
      // After a report the depth is 1 (RESTRICT) or 0 (ENDRESTRICT) again.
      {{"RESTRICT", "RESTRICT", "ENDRESTRICT", "ENDRESTRICT"},
       {{2, "RESTRICT", Block::kRestrict}},
       kCloseWarning},
      {{"ENDRESTRICT", "ENDRESTRICT", "ENDRESTRICT"},
       {{2, "ENDRESTRICT", Block::kEndRestrict}},
       kCloseWarning},
      // Prefixes, letter case, and what follows the keyword do not matter.
      {{"RESTRICTED", "restrict area"}, {{2, "restrict area", Block::kRestrict}}, kOpenWarning},
      {{"ENDRESTRICTION", "  EndRestrict 7"}, {{2, "  EndRestrict 7", Block::kEndRestrict}}, ""},
      // Empty and comment lines count; a comment never reaches the check.
      {{"RESTRICT", "", "; RESTRICT", ";RESTRICT", "RESTRICT"},
       {{5, "RESTRICT", Block::kRestrict}},
       kOpenWarning},
      {{";RESTRICT", "ENDRESTRICT"}, {}, kCloseWarning},
      // The echo shows one blank per TAB.
      {{"\tRESTRICT", "\tRESTRICT\t50"}, {{2, " RESTRICT 50", Block::kRestrict}}, kOpenWarning},
  };
  for (const auto& c : cases) {
    const std::string bytes = controlFileOf(c.lines);
    SCOPED_TRACE(bytes);
    const auto outcome = runChecker(boardFolder(bytes), "", "", std::string(c.reports.size(), 'c'));
    ASSERT_EQ(outcome.snapshots.size(), c.reports.size() + 1);
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
      const Expected& report = c.reports[i];
      EXPECT_EQ(outcome.snapshots[i],
                promptScreen(report.lineNumber,
                             blockReportBody(report.lineNumber, report.echo, report.block)));
    }
    std::vector<std::string> endRows;
    if (!c.warning.empty()) endRows.push_back(c.warning);
    endRows.push_back(summaryLine(c.reports.size()));
    EXPECT_EQ(outcome.finalScreen(), endScreen(static_cast<long>(c.lines.size()), endRows));
  }
}

TEST(RestrictDepth, StopAtTheReportEndsTheRunWithoutWarning) {
  const auto outcome = runChecker(boardFolder("RESTRICT\r\nRESTRICT\r\n"), "", "", "s");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(),
            promptScreen(2, blockReportBody(2, "RESTRICT", Block::kRestrict), "S"));
  EXPECT_EQ(outcome.cursor, (Cursor{25, 1}));
}

}  // namespace
}  // namespace zovida::harness
