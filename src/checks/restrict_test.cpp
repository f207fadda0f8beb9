#include "checks/restrict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "checks/checks_test_support.h"

namespace zovida::harness {
namespace {

constexpr ReportKind kInside = ReportKind::kRestrictInsideBlock;
constexpr ReportKind kSurplus = ReportKind::kEndRestrictWithoutBlock;

// The lines the keyword table hands to the two checks, numbered from 1 (a RESTRICT line to
// checkRestrictLine, an ENDRESTRICT line to checkEndRestrictLine), then the end-of-run warning
// at the last of them.
struct Checked {
  std::vector<KeptReport> reports;
  std::vector<KeptWarning> warnings;
};

Checked checkBlocks(const std::vector<std::string>& lines) {
  CheckBench bench;
  std::int64_t number = 0;
  for (const std::string& line : lines) {
    const bool end = upperCase(line).find("ENDRESTRICT") != std::string::npos;
    bench.check(end ? checkEndRestrictLine : checkRestrictLine, line, ++number);
  }
  const std::string last = lines.empty() ? "" : lines.back();
  warnUnbalancedBlocks(bench.context, Line(number, last));
  return {bench.reporter.reports, bench.reporter.warnings};
}

KeptReport block(ReportKind kind, std::int64_t line, std::int64_t column = 1) {
  return KeptReport{kind, line, column, "", "", {}, 0};
}

// The depth starts at 0; a report comes before the depth changes, and the end of run warns
// from the final depth.
TEST(RestrictDepth, ReportsAndFinalWarning) {
  constexpr auto kOpen = Warning::kRestrictWithoutEnd;
  constexpr auto kClose = Warning::kEndRestrictWithoutRestrict;
  const struct {
    std::vector<std::string> lines;
    std::vector<KeptReport> reports;
    std::vector<Warning> warnings;
  } cases[] = {
      {{"RESTRICT", "RESTRICT", "ENDRESTRICT"}, {block(kInside, 2)}, {}},
      {{"RESTRICT", "RESTRICT", "RESTRICT"}, {block(kInside, 2), block(kInside, 3)}, {kOpen}},
      {{"ENDRESTRICT"}, {}, {kClose}},
      {{"ENDRESTRICT", "ENDRESTRICT"}, {block(kSurplus, 2)}, {}},
      {{"ENDRESTRICT", "RESTRICT"}, {}, {}},
      {{"RESTRICT", "ENDRESTRICT", "RESTRICT", "ENDRESTRICT"}, {}, {}},
      {{"RESTRICT"}, {}, {kOpen}},
      // After a report the depth is 1 (RESTRICT) or 0 (ENDRESTRICT) again.
      {{"RESTRICT", "RESTRICT", "ENDRESTRICT", "ENDRESTRICT"}, {block(kInside, 2)}, {kClose}},
      {{"ENDRESTRICT", "ENDRESTRICT", "ENDRESTRICT"}, {block(kSurplus, 2)}, {kClose}},
      // What follows the keyword, and letter case, do not matter; the column is the keyword's.
      {{"RESTRICTED", "restrict area"}, {block(kInside, 2)}, {kOpen}},
      {{"ENDRESTRICTION", "  EndRestrict 7"}, {block(kSurplus, 2, 3)}, {}},
      {{"\tRESTRICT", "\tRESTRICT\t50"}, {block(kInside, 2, 2)}, {kOpen}},
  };
  for (const auto& c : cases) {
    const Checked checked = checkBlocks(c.lines);
    EXPECT_EQ(checked.reports, c.reports) << c.lines.back();
    std::vector<KeptWarning> warnings;
    for (Warning warning : c.warnings) {
      warnings.push_back({warning, static_cast<std::int64_t>(c.lines.size()), c.lines.back()});
    }
    EXPECT_EQ(checked.warnings, warnings) << c.lines.back();
  }
}

}  // namespace
}  // namespace zovida::harness
