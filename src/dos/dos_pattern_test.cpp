#include "dos/dos_pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/text.h"

namespace zovida {
namespace {

// The rule stated plainly: a table of which pattern prefixes match which name prefixes.
bool referenceMatch(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  std::vector<std::vector<bool>> match(pattern.size() + 1,
                                       std::vector<bool>(name.size() + 1, false));
  match[0][0] = true;
  for (std::size_t p = 1; p <= pattern.size(); ++p) {
    const char c = pattern[p - 1];
    for (std::size_t n = 0; n <= name.size(); ++n) {
      if (c == '*') {
        match[p][n] = match[p - 1][n] || (n > 0 && match[p][n - 1]);
      } else if (n > 0) {
        const bool same = c == '?' || upperCaseByte(static_cast<unsigned char>(c)) ==
                                          upperCaseByte(static_cast<unsigned char>(name[n - 1]));
        match[p][n] = same && match[p - 1][n - 1];
      }
    }
  }
  return match[pattern.size()][name.size()];
}

struct MatchCase {
  std::string pattern;
  std::string name;
  bool matches;
};

TEST(DosPattern, MatchesWithoutRegardToCase) {
  const MatchCase cases[] = {
      {"zib.ctl", "ZIB.CTL", true},
      {"ZIB.CTL", "Zib.Ctl", true},
      {"zib.ctl", "zib.ctl2", false},
      {"zib.ctl", "zib.ct", false},
      {"*", "anything.at.all", true},
      {"*.ctl", "zib.CTL", true},
      {"*.ctl", "zib.ctl.bak", false},
      {"z*l", "zib.ctl", true},
      {"*.*", "README", true},
      {"*.*", "zib.ctl", true},
      {"*.", "README", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*b", "bbb", true},
      {"?", "a", true},
      {"?", "", false},
      {"?", "ab", false},
      {"zib.?tl", "ZIB.CTL", true},
      {"zib?ctl", "zib.ctl", true},
      {"????", "abc", false},
      {"**", "", true},
      {"", "", true},
      {"", "a", false},
      // The seven code-page-437 pairs fold; other high bytes match only themselves.
      {"\x84\x94\x81\x82\xA4\x86\x87", "\x8E\x99\x9A\x90\xA5\x8F\x80", true},
      {"\x8E", "\x84", true},
      {"\xE1", "\xE1", true},
      {"\xE1", "\xE2", false},
      {"[", "{", false},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE("pattern '" + c.pattern + "', name '" + c.name + "'");
    EXPECT_EQ(DosPattern(c.pattern).matches(c.name), c.matches);
  }
}

TEST(DosPattern, AgreesWithThePlainRuleOnRandomPatterns) {
  // Few letters, so parts recur and overlap; parts longer than 64 bytes take several words.
  const std::string patternBytes = "aAb?**\x84\x8E.";
  const std::string nameBytes = "aAbB\x84\x8E.";
  std::mt19937 random(20);
  for (int round = 0; round < 20000; ++round) {
    const std::size_t longest = round % 10 == 0 ? 160 : 12;
    std::string pattern(random() % longest, ' ');
    for (char& c : pattern) c = patternBytes[random() % patternBytes.size()];
    std::string name(random() % longest, ' ');
    for (char& c : name) c = nameBytes[random() % nameBytes.size()];
    ASSERT_EQ(DosPattern(pattern).matches(name), referenceMatch(pattern, name))
        << "pattern '" << pattern << "', name '" << name << "'";
  }
}

TEST(DosPattern, LongPartsAcrossWords) {
  const std::string part(100, 'a');
  const struct {
    std::string pattern;
    std::string name;
    bool matches;
  } cases[] = {
      {"*" + part + "b*", std::string(150, 'a') + "b", true},
      {"*" + part + "b*", std::string(150, 'a'), false},
      {"x*" + part + "?*y", "x" + std::string(101, 'A') + "y", true},
      {"x*" + part + "?*y", "x" + std::string(100, 'A') + "y", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DosPattern(c.pattern).matches(c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST(DosPattern, OnePatternServesManyNames) {
  const DosPattern pattern("*b?d*");
  EXPECT_TRUE(pattern.matches("abcde"));
  EXPECT_FALSE(pattern.matches("abde"));
  EXPECT_TRUE(pattern.matches("BXD"));
  EXPECT_FALSE(pattern.matches(""));
}

}  // namespace
}  // namespace zovida
