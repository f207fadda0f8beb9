#include "lint/lint_message.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

// The lint names lines by whole numbers, never in the screen's exponent form.
TEST(LintMessage, LineNumbersAreWholeNumbers) {
  const struct {
    long earlierLine;
    std::string text;
  } cases[] = {
      {1, "(also on line 1)"},
      {9999999, "(also on line 9999999)"},
      {10000000, "(also on line 10000000)"},
      {10000001, "(also on line 10000001)"},
      {2147483648L, "(also on line 2147483648)"},
  };
  for (const auto& c : cases) {
    const Report report{ReportKind::kDuplicateAreaNumber, c.earlierLine + 1, "MSGAREA 7 A \"B\"",
                        {},  "7", c.earlierLine, 0, 9};
    const Diagnostic diagnostic = diagnosticOf(report);
    EXPECT_EQ(diagnostic.message, "Area number duplicate: 7 " + c.text);
    EXPECT_EQ(diagnostic.line, c.earlierLine + 1);
  }
}

}  // namespace
}  // namespace zovida
