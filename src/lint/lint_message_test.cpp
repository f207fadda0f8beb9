#include "lint/lint_message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace zovida {
namespace {

// The lint names lines by whole numbers, never in the screen's exponent form.
TEST(LintMessage, LineNumbersAreWholeNumbers) {
  const struct {
    std::int64_t earlierLine;
    std::string text;
  } cases[] = {
      {1, "(also on line 1)"},
      {9999999, "(also on line 9999999)"},
      {10000000, "(also on line 10000000)"},
      {10000001, "(also on line 10000001)"},
      {2'147'483'648, "(also on line 2147483648)"},
      {5'000'000'000, "(also on line 5000000000)"},
  };
  for (const auto& c : cases) {
    const Report report{ReportKind::kDuplicateAreaNumber,
                        c.earlierLine + 1,
                        "MSGAREA 7 A \"B\"",
                        {},
                        "7",
                        c.earlierLine,
                        0,
                        9};
    const Diagnostic diagnostic = diagnosticOf(report);
    EXPECT_EQ(diagnostic.message, "Area number duplicate: 7 " + c.text);
    EXPECT_EQ(diagnostic.line, c.earlierLine + 1);
  }
}

// A duplicate report on line 100 whose earlier twins are the given lines.
Diagnostic duplicateOn(const std::vector<std::int64_t>& earlier) {
  Report report{ReportKind::kDuplicateAreaNumber, 100, "MSGAREA 7 A \"General\"", {}, "7"};
  report.column = 9;
  report.earlierLine = earlier.front();
  report.moreEarlierLines = std::span<const std::int64_t>(earlier).subspan(1);
  return diagnosticOf(report);
}

TEST(LintMessage, OneDuplicateDiagnosticNamesTheFirstEarlierLines) {
  const struct {
    std::vector<std::int64_t> earlier;
    const char* message;
    std::vector<std::int64_t> named;
  } cases[] = {
      {{13}, "Area number duplicate: 7 (also on line 13)", {13}},
      {{3, 8}, "Area number duplicate: 7 (also on lines 3 and 8)", {3, 8}},
      {{3, 8, 9}, "Area number duplicate: 7 (also on lines 3, 8 and 9)", {3, 8, 9}},
      {{1, 2, 3, 4, 5},
       "Area number duplicate: 7 (also on lines 1, 2, 3, 4 and 5)",
       {1, 2, 3, 4, 5}},
      {{1, 2, 3, 4, 5, 6},
       "Area number duplicate: 7 (also on lines 1, 2, 3, 4, 5 and 1 more)",
       {1, 2, 3, 4, 5}},
      {{10000001, 10000002},
       "Area number duplicate: 7 (also on lines 10000001 and 10000002)",
       {10000001, 10000002}},
  };
  for (const auto& c : cases) {
    const Diagnostic diagnostic = duplicateOn(c.earlier);
    EXPECT_EQ(diagnostic.message, c.message);
    EXPECT_EQ(diagnostic.earlierLines, c.named) << c.message;
    EXPECT_EQ(diagnostic.earlierLineCount, static_cast<std::int64_t>(c.earlier.size()))
        << c.message;
  }
}

TEST(LintMessage, ManyEarlierLinesStayOneShortMessage) {
  std::vector<std::int64_t> earlier(99999);
  std::iota(earlier.begin(), earlier.end(), 1);
  const Diagnostic diagnostic = duplicateOn(earlier);
  EXPECT_EQ(diagnostic.message,
            "Area number duplicate: 7 (also on lines 1, 2, 3, 4, 5 and 99994 more)");
  EXPECT_EQ(diagnostic.earlierLineCount, 99999);
}

TEST(LintMessage, OtherKindsNameNoEarlierLines) {
  const Report report{ReportKind::kBoardNotFound, 4, "MSGAREA 7 A \"Nope\"", {}, "Nope"};
  const Diagnostic diagnostic = diagnosticOf(report);
  EXPECT_TRUE(diagnostic.earlierLines.empty());
  EXPECT_EQ(diagnostic.earlierLineCount, 0);
}

}  // namespace
}  // namespace zovida
