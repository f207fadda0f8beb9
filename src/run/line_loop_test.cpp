#include "run/line_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/text.h"
#include "checks/checks_test_support.h"
#include "files/files_test_support.h"

namespace zovida {
namespace {

struct SeenLine {
  std::int64_t number;
  std::string raw;
  std::string head;
  std::string normalized;
  bool holdsLf;
  bool operator==(const SeenLine&) const = default;
};

// What the checks are handed of each line.
class LinesSeen : public LineObserver {
 public:
  void lineRead(const Line& line) override {
    lines.push_back({line.number, std::string(line.raw()), std::string(line.keywordHead()),
                     std::string(line.normalized()), line.holdsLf()});
  }
  std::vector<SeenLine> lines;
};

// Random files through reads of random sizes: every line the loop hands on has each TAB turned
// into a blank, its head and normalized line are those of the plain rules, and it holds an LF
// iff the reader says so.
TEST(LineLoop, HandsOnTheLinesOfThePlainRules) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    const std::string bytes = harness::randomControlBytes(random, round % 20 == 0 ? 400000 : 2000);
    std::vector<SeenLine> expected;
    for (std::string raw : harness::linesByThePlainRule(bytes)) {
      std::replace(raw.begin(), raw.end(), '\t', kBlank);
      const auto number = static_cast<std::int64_t>(expected.size()) + 1;
      const std::string head = upperCase(trimLeadingBlanks(raw).substr(0, Line::kHeadBytes));
      expected.push_back(
          {number, raw, head, upperCase(trimBlanks(raw)), raw.find('\n') != std::string::npos});
    }
    ControlFileReader reader(std::make_unique<harness::RandomChunkStream>(bytes, random()));
    harness::CheckBench bench;
    LinesSeen seen;
    LineLoop loop;
    loop.run(reader, bench.context, seen);
    ASSERT_EQ(seen.lines, expected) << round;
    EXPECT_EQ(loop.line().number, static_cast<std::int64_t>(expected.size()));
  }
}

}  // namespace
}  // namespace zovida
