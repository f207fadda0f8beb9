#include "checks/line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/text.h"

namespace zovida {
namespace {

// One Line reads random lines in turn, as the loop's does, and is asked for its normalized line
// at random moments, or never: each answer is the line trimmed and upper-cased byte by byte, and
// the indent is the count of blanks that trimming takes from its front.
TEST(Line, NormalizedOnDemandIsTheEagerForm) {
  std::mt19937 random(17);
  Line line;
  for (int round = 0; round < 20000; ++round) {
    std::string raw;
    for (std::size_t n = random() % 48; n > 0; --n) {
      raw += random() % 3 == 0 ? static_cast<char>(random()) : " aZ;\xe4"[random() % 5];
    }
    line.read(raw);
    const std::string eager = upperCase(trimBlanks(raw));
    ASSERT_EQ(line.raw(), raw);
    ASSERT_EQ(line.indent(), raw.size() - trimLeadingBlanks(raw).size()) << raw;
    const std::string head = upperCase(trimLeadingBlanks(raw).substr(0, Line::kHeadBytes));
    ASSERT_EQ(line.keywordHead(), head) << raw;
    ASSERT_EQ(line.keywordHead().empty(), eager.empty()) << raw;
    if (random() % 4 == 0) continue;
    ASSERT_EQ(line.normalized(), eager) << raw;
    ASSERT_EQ(line.normalized(), eager) << raw;
    ASSERT_EQ(line.keywordHead(), head) << raw;
  }
}

}  // namespace
}  // namespace zovida
