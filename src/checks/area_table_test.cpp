#include "checks/area_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "checks/checks_test_support.h"
#include "checks/numeric_value.h"

namespace zovida {
namespace {

std::vector<std::int64_t> earlierLines(AreaTable& table, std::string_view areaNumber,
                                       std::int64_t line) {
  const EarlierLines earlier = table.hold(areaNumber, line);
  std::vector<std::int64_t> lines;
  if (earlier.first != 0) lines.push_back(earlier.first);
  for (std::int64_t more : earlier.more) lines.push_back(more);
  return lines;
}

TEST(AreaTable, EveryEarlierTwinInLineOrder) {
  const std::string longNumber = "12345678901234567890.5";  // beyond a slot: kept in the arena
  const struct {
    std::string areaNumber;
    std::vector<std::int64_t> earlier;
  } steps[] = {
      {"7", {}},         {"007", {1}},
      {longNumber, {}},  {"8", {}},
      {"7.0", {1, 2}},   {"0" + longNumber, {3}},
      {"", {}},          {"A", {7}},
      {"+7", {1, 2, 5}}, {longNumber + "1", {}},
  };
  AreaTable table;
  std::int64_t line = 0;
  for (const auto& step : steps) {
    EXPECT_EQ(earlierLines(table, step.areaNumber, ++line), step.earlier) << step.areaNumber;
  }
  EXPECT_EQ(table.distinctValues(), 5u);
}

TEST(AreaTable, ManyValuesStayFoundAndSmall) {
  AreaTable table;
  constexpr std::int64_t kCount = 300000;
  for (std::int64_t i = 1; i <= kCount; ++i) {
    ASSERT_TRUE(earlierLines(table, std::to_string(i), i).empty());
  }
  EXPECT_EQ(earlierLines(table, "1234.0", kCount + 1), (std::vector<std::int64_t>{1234}));
  EXPECT_EQ(earlierLines(table, "&H1", kCount + 2), (std::vector<std::int64_t>{1}));
  EXPECT_LE(table.bytesHeld() / table.distinctValues(), 48u);
}

// Whole numbers held densely by value take over those the hash table held before them.
TEST(AreaTable, NumbersMoveToTheDenseRangeWithTheirLines) {
  AreaTable table;
  constexpr std::int64_t kFar = 5'000'000'000;
  EXPECT_TRUE(earlierLines(table, "500", 1).empty());
  EXPECT_TRUE(earlierLines(table, "700", kFar).empty());
  EXPECT_TRUE(earlierLines(table, "1.5", 2).empty());
  std::int64_t line = 2;
  for (std::int64_t n = 1; n <= 1000; ++n) {
    const std::vector<std::int64_t> expected = n == 500   ? std::vector<std::int64_t>{1}
                                               : n == 700 ? std::vector<std::int64_t>{kFar}
                                                          : std::vector<std::int64_t>{};
    ASSERT_EQ(earlierLines(table, std::to_string(n), ++line), expected) << n;
  }
  EXPECT_EQ(earlierLines(table, "500.0", ++line), (std::vector<std::int64_t>{1, 502}));
  EXPECT_EQ(earlierLines(table, "&H2BC", ++line), (std::vector<std::int64_t>{kFar, 702}));
  EXPECT_EQ(earlierLines(table, "15E-1", ++line), (std::vector<std::int64_t>{2}));
  // 10^64 is 0 modulo 2^64: it must not pass for the value 0, nor 1E20 for another number.
  const std::int64_t huge = ++line;
  EXPECT_TRUE(earlierLines(table, "1E64", huge).empty());
  EXPECT_TRUE(earlierLines(table, "0", ++line).empty());
  EXPECT_EQ(earlierLines(table, "10E63", ++line), (std::vector<std::int64_t>{huge}));
  const std::int64_t twentyDigits = ++line;
  EXPECT_TRUE(earlierLines(table, "1E19", twentyDigits).empty());
  EXPECT_EQ(earlierLines(table, "10000000000000000000", ++line),
            (std::vector<std::int64_t>{twentyDigits}));
  // Whole numbers beyond 2^63 are far from the dense range.
  const std::int64_t beyond63Bits = ++line;
  EXPECT_TRUE(earlierLines(table, "95E17", beyond63Bits).empty());
  EXPECT_EQ(earlierLines(table, "9500000000000000000", ++line),
            (std::vector<std::int64_t>{beyond63Bits}));
  EXPECT_EQ(table.distinctValues(), 1005u);
}

TEST(AreaTable, LinesBeyondThirtyTwoBits) {
  AreaTable table;
  constexpr std::int64_t kFar = 5'000'000'000;
  EXPECT_TRUE(earlierLines(table, "5", 7).empty());
  EXPECT_TRUE(earlierLines(table, "6", kFar).empty());
  EXPECT_EQ(earlierLines(table, "6.0", kFar + 1), (std::vector<std::int64_t>{kFar}));
  EXPECT_EQ(earlierLines(table, "+6", kFar + 2), (std::vector<std::int64_t>{kFar, kFar + 1}));
  EXPECT_EQ(earlierLines(table, "05", kFar + 3), (std::vector<std::int64_t>{7}));
}

// Plain digits take a short path to their value; every other form goes through the key. Both
// must give what a plain map from keys to lines gives, as the dense range grows and takes over.
TEST(AreaTable, AgreesWithAPlainMapOfKeys) {
  std::mt19937 random(17);
  const auto pick = [&random](unsigned count) { return random() % count; };
  const auto areaNumber = [&]() -> std::string {
    const std::string small = std::to_string(pick(4000));
    // Twelve digits, by value in the hash table however written; 10^19 - 1 is the largest whole
    // number held by value, 10^19 the smallest beyond.
    const std::string twelve = std::to_string(100000000000 + pick(50));
    const std::string edge = pick(2) == 0 ? "9999999999999999999" : "10000000000000000000";
    switch (pick(16)) {
      case 12:
        return twelve;
      case 13:
        return pick(2) == 0 ? "0000000000" + twelve : twelve + ".0";
      case 14:
        return pick(2) == 0 ? twelve.substr(0, 3) + "." + twelve.substr(3) + "E9" : edge;
      case 15:
        return "00000" + (pick(2) == 0 ? edge : std::string("0000000000000000000") + small);
      case 0:
        return "00" + small;
      case 1:
        return small + ".0";
      case 2:
        return "+" + small;
      case 3:
        return std::to_string(100000000 + pick(50));  // nine digits, beyond the dense range
      case 4:
        return std::to_string(1000000000 + pick(50));  // ten digits: the general key
      case 5:
        return pick(2) == 0 ? "" : "A";
      default:
        return small;
    }
  };
  AreaTable table;
  std::map<std::string, std::vector<std::int64_t>> linesOfKey;
  std::string key;
  for (std::int64_t line = 1; line <= 30000; ++line) {
    const std::string number = areaNumber();
    assignNumericKey(number, key);
    std::vector<std::int64_t>& lines = linesOfKey[key];
    ASSERT_EQ(earlierLines(table, number, line), lines) << number << " on line " << line;
    lines.push_back(line);
  }
  EXPECT_EQ(table.distinctValues(), linesOfKey.size());
}

TEST(AreaTable, ShortPlainNumbersFollowTheDigitRule) {
  std::mt19937 random(23);
  // Beside the digits, the bytes next to them and the digits with their high bit set: what a
  // word-wide test could mistake for a digit.
  const std::string_view others("/:\xb0\xb9\x8a\xfa\x00 A", 9);
  for (int i = 0; i < 100000; ++i) {
    std::string text(random() % 11, '0');
    for (char& c : text) {
      c = random() % 8 != 0 ? static_cast<char>('0' + random() % 10)
                            : others[random() % others.size()];
    }
    std::uint64_t fast = 0;
    std::uint64_t plain = 0;
    const bool isPlain = harness::plainDigits(text, plain);
    ASSERT_EQ(AreaTable::shortPlainNumber(text, fast), isPlain) << text;
    if (isPlain) {
      ASSERT_EQ(fast, plain) << text;
    }
  }
}

}  // namespace
}  // namespace zovida
