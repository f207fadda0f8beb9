/*
 * Checks that texts of equal numeric value get one key and texts of different value get different
 * keys. A table groups spellings by value; each spelling is compared with the first of its group,
 * and the first ones with each other. Further tests pin the key of zero and upper bounds on key
 * length.
 */
#include "checks/numeric_value.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace zovida {
namespace {

std::string keyOf(std::string_view text) {
  // Starts non-empty, so a key that is appended to or left untouched shows up as a mismatch.
  std::string key = "stale";
  assignNumericKey(text, key);
  return key;
}

// Every text of a group has the same value; texts of different groups have different values.
const std::vector<std::vector<std::string>> kGroups = {
    {"",      "0",      "-0", "+0", "0.0",  "000", ".",   "+",  "-",  "A1",    "E5", ".E5",
     "0E999", "-.0e-3", "&",  "&H", "&HZZ", "&B",  "&B2", "&8", "&O", "-&H10", " ",  "+-5"},
    {"7",     "07",  "+7",   "7.0",   "7A",     "7.",  " \t\n7", "0.7E1",
     "70e-1", "7D0", "7d+0", ".7e+1", "700E-2", "7E",  "7E+",    "7E-",
     "7.0.3", "&7",  "&O7",  "&Q7",   "&o7",    "&q7", "&B111",  "&H7"},
    {"-7", "-07", "-7.0", "-0.7E1", "-70D-1"},
    {"16", "&H10", "&h10", "&O20", "&20", "&Q20", "&B10000", "&b10000", "1.6e1", "&H10G"},
    {"255", "&HFF", "&hff", "&HfF", "&377", "&B11111111"},
    {"0.5", ".5", "5E-1", "50D-2", "+.50"},
    {"12345678901234567"},
    {"12345678901234568"},
    {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890.000"},
    {"1234567890123456789012345678901234567891"},
    {"1E400", "10E399", "0.1e401"},
    {"1E401"},
    {"1E-400"},
    {"1E1000000000000000000", "1E9999999999999999999999"},  // beyond 10^18: 10^18
    {"&HFFFFFFFFFFFFFFFF", "18446744073709551615", "&H1FFFFFFFFFFFFFFFF", "&HFFFFFFFFFFFFFFFFFFFF"},
    {"18446744073709551616"},
    {"100"},
    {"10"},
    {"1"},
    {"0.1", "1e-1"},
};

TEST(NumericValue, EqualIffSameNumber) {
  const auto& groups = kGroups;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string first = keyOf(groups[g].front());
    for (const std::string& text : groups[g]) {
      EXPECT_EQ(keyOf(text), first) << "\"" << text << "\" vs \"" << groups[g].front() << "\"";
    }
    // The first texts suffice, as the loop above ties the rest of each group to them.
    for (std::size_t h = g + 1; h < groups.size(); ++h) {
      EXPECT_NE(keyOf(groups[h].front()), first)
          << "\"" << groups[h].front() << "\" vs \"" << groups[g].front() << "\"";
    }
  }
}

// With no non-zero digit the key is cleared before sign or exponent is written.
TEST(NumericValue, ZeroIsTheEmptyKey) { EXPECT_EQ(keyOf("-0.000E7"), ""); }

TEST(NumericValue, KeysAreCompact) {
  // Five nibbles (sign, 7, terminator, exponent sign, exponent 1) are padded to six: 3 bytes.
  EXPECT_LE(keyOf("7").size(), 3u);
  // The trailing zero is dropped: 1 + 9 + 1 + 1 + 2 nibbles make 7 bytes.
  EXPECT_LE(keyOf("1234567890").size(), 7u);  // fits in a slot of the area table
  const std::string manyDigits(10000, '9');
  EXPECT_LE(keyOf(manyDigits).size(), 5010u);
}

}  // namespace
}  // namespace zovida
