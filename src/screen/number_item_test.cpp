#include "screen/number_item.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace zovida {
namespace {

TEST(NumberItem, FormsOfTheValue) {
  const struct {
    double value;
    const char* item;
  } cases[] = {
      {0, " 0 "},
      {7, " 7 "},
      {12, " 12 "},
      {9999999, " 9999999 "},
      {10000000, " 1E+7 "},
      {12345678, " 1.234568E+7 "},
      {99999995, " 1E+8 "},
      {99999994, " 9.999999E+7 "},
      {.5, " .5 "},
      {2.3, " 2.3 "},
      {2.29, " 2.29 "},
      {-3, "-3 "},
      {3, " 3 "},
      {255.255, " 255.255 "},
      {1234567.5, " 1234568 "},
      {.125, " .125 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatNumberItem(c.value), c.item) << c.value;
  }
}

TEST(NumberItem, PlainDigitsHaveNoBlanks) {
  EXPECT_EQ(formatNumberDigits(3), "3");
  EXPECT_EQ(formatNumberDigits(12345678), "1.234568E+7");
  EXPECT_EQ(formatNumberDigits(-.5), "-.5");
}

TEST(NumberItem, CountingAgreesWithTheGeneralForm) {
  CountingNumberItem counter;
  for (std::int64_t n = 1; n <= 20000; ++n) {
    ASSERT_EQ(counter.next().text(), formatNumberItem(static_cast<double>(n))) << n;
  }
}

// Up to 7 digits the counter adds 1 to the last digit until it carries: from any start, also one
// that is no multiple of 10, and across the growth to more digits and the change to 1E+7.
TEST(NumberItem, CountingFromAnyStartAgreesWithTheGeneralForm) {
  std::mt19937 random(10);
  std::vector<std::int64_t> starts = {0, 5, 9, 95, 99, 999'995, 9'999'899, 9'999'985};
  for (int i = 0; i < 40; ++i) starts.push_back(random() % 10'000'000);
  for (const std::int64_t start : starts) {
    CountingNumberItem counter(start);
    for (std::int64_t n = start + 1; n <= start + 300; ++n) {
      ASSERT_EQ(counter.next().text(), formatNumberItem(static_cast<double>(n))) << n;
    }
  }
}

// Beyond 7 digits the counter makes its item anew only where the rounded digits change: every
// value must still get the general form, across the powers of ten and the round-ups to them.
TEST(NumberItem, CountingInExponentFormAgreesWithTheGeneralForm) {
  std::mt19937_64 random(7);
  std::vector<std::int64_t> starts = {9'999'000, 12'344'990, 99'998'000, 999'998'000,
                                      9'999'998'000};
  for (int i = 0; i < 20; ++i)
    starts.push_back(10'000'000 + static_cast<std::int64_t>(random() % (std::uint64_t{1} << 40)));
  for (const std::int64_t start : starts) {
    CountingNumberItem counter(start);
    for (std::int64_t n = start + 1; n <= start + 3000; ++n) {
      ASSERT_EQ(counter.next().text(), formatNumberItem(static_cast<double>(n))) << n;
    }
  }
}

TEST(NumberItem, CountingPastSevenDigits) {
  CountingNumberItem counter;
  for (std::int64_t n = 1; n < 9999999; ++n) counter.next();
  EXPECT_EQ(counter.next().text(), " 9999999 ");
  EXPECT_EQ(counter.next().text(), " 1E+7 ");
  EXPECT_EQ(counter.next().text(), " 1E+7 ");
}

}  // namespace
}  // namespace zovida
