#include "run/keyword_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "base/text.h"
#include "checks/line.h"

namespace zovida {
namespace {

// The rule itself: the first keyword of the table that the line begins with.
int firstKeywordBeginning(std::string_view normalized) {
  const auto table = keywords();
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (normalized.starts_with(table[i])) return static_cast<int>(i);
  }
  return -1;
}

TEST(KeywordTable, PrefixRule) {
  const struct {
    const char* line;
    const char* keyword;  // nullptr: none
  } cases[] = {
      {"MSGAREA 1 A \"B\"", "MSGAREA"},
      {"MSGAREA", "MSGAREA"},
      {"MSGARE", nullptr},
      {"NEWSLETTER C:\\X", "NEWS"},
      {"RESTRICTIONS", "RESTRICT"},
      {"ENDRESTRICT", "ENDRESTRICT"},
      {"SYSOPNAME X", "SYSOP"},
      {"SYSIDENT X", "SYSID"},
      {"", nullptr},
      {"AREALIMIT9", "AREALIMIT"},
      {"XMSGAREA", nullptr},
      {"WELCOMEFIL", nullptr},
  };
  for (const auto& c : cases) {
    const int matched = matchingKeyword(c.line);
    EXPECT_EQ(matched < 0 ? std::string("none") : std::string(keywords()[matched]),
              c.keyword == nullptr ? "none" : c.keyword)
        << c.line;
  }
}

// Lines are compared a word at a time: the match must be the rule's for lines made of keywords,
// their prefixes and near misses, any bytes after them (NULs included) and any length.
TEST(KeywordTable, WordComparisonsFollowThePrefixRule) {
  std::mt19937 random(17);
  const auto table = keywords();
  for (int round = 0; round < 20000; ++round) {
    const std::string_view keyword = table[random() % table.size()];
    std::string line(keyword.substr(0, random() % (keyword.size() + 1)));
    if (!line.empty() && random() % 4 == 0)
      line[random() % line.size()] ^= static_cast<char>(1 << (random() % 8));
    for (std::size_t n = random() % 20; n > 0; --n) {
      line += random() % 3 == 0 ? static_cast<char>(random()) : "A \0"[random() % 3];
    }
    ASSERT_EQ(matchingKeyword(line), firstKeywordBeginning(line)) << line;
    // The line loop asks with the keyword head alone, of the line indented, blanks after it.
    const std::string raw = std::string(random() % 3, ' ') + line + std::string(random() % 3, ' ');
    ASSERT_EQ(matchingKeyword(Line(1, raw).keywordHead()),
              firstKeywordBeginning(upperCase(trimBlanks(raw))))
        << raw;
  }
}

}  // namespace
}  // namespace zovida
