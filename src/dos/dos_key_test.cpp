#include "dos/dos_key.h"

#include <gtest/gtest.h>

#include <string>

namespace zovida {
namespace {

std::string shown(const std::optional<DosKey>& key) {
  return key ? std::string(key->begin(), key->end()) : "(refused)";
}

TEST(DosKey, NamesGivenAreCutAsDosCutsThem) {
  const struct {
    std::string given;
    std::string key;
  } cases[] = {
      {"WELCOM~1.TXT", "WELCOM~1TXT"},
      {"welcom~1.txt", "WELCOM~1TXT"},
      {"LONGNAMEXYZ.TXT", "LONGNAMETXT"},
      {"LONGNAME.TXTX", "LONGNAMETXT"},
      {"SHORT.", "SHORT      "},
      {"SHORT", "SHORT      "},
      {"SHORT   ", "SHORT      "},
      {".A", "        A  "},
      {"A+B.TXT", "A+B     TXT"},
      {"SHORT..", "(refused)"},
      {"SHORT.X.", "(refused)"},
      {"LONGNAME.TXT.", "(refused)"},
      {"A.B.C", "(refused)"},
      {"SH ORT", "(refused)"},
      {"SHORT .TXT", "(refused)"},
      {"\x81" "BER.TXT", "(refused)"},
      {"A\xe1" "B", "(refused)"},
      // Wildcards: "*" fills the rest of its field; no dot is an empty extension.
      {"WELCOM*", "WELCOM??   "},
      {"W*E.TXT", "W???????TXT"},
      {"*", "????????   "},
      {"*.*", "???????????"},
      {"SHORT.*", "SHORT   ???"},
      {"X.*Z", "X       ???"},
      {"?????.TXT", "?????   TXT"},
      {"LONGNAMEX*.TXT", "LONGNAMETXT"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(dosKeyOfGiven(c.given)), c.key) << c.given;
}

TEST(DosKey, EntriesKeyTheirDosNames) {
  EXPECT_EQ(shown(dosKeyOfEntry("WELCOM~1.TXT")), "WELCOM~1TXT");
  EXPECT_EQ(shown(dosKeyOfEntry("A.B.C")), "A       B.C");
  EXPECT_EQ(shown(dosKeyOfEntry(".A")), "        A  ");
  EXPECT_EQ(shown(dosKeyOfEntry("Y.")), "(refused)");
  EXPECT_EQ(shown(dosKeyOfEntry("...")), "(refused)");
}

TEST(DosKey, MatchesFieldByField) {
  const struct {
    std::string pattern;
    std::string name;
    bool matches;
  } cases[] = {
      {"WELCOM*", "WELCOM~1.TXT", false},
      {"W*E.TXT", "WELCOM~1.TXT", true},
      {"?????.TXT", "A+B.TXT", true},
      {"???.TXT", "A+B.TXT", true},
      {"??.TXT", "A+B.TXT", false},
      {"SHORT.*", "SHORT", true},
      {"SHORT?", "SHORT", true},
      {"SHORT?.?", "SHORT", true},
      {"SHOR?", "SHORT", true},
      {"*", "SHORT", true},
      {"*", "A+B.TXT", false},
      {"*T", "SHORT", true},
      {"S?ORT", "SHORT", true},
      {"X.?", "X.Y", true},
      {"X.?", "X.YZ", false},
      {"X.??", "X.YZ", true},
      {"*.T?T", "A+B.TXT", true},
      {"*.*", "A.B.C", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyMatches(*dosKeyOfGiven(c.pattern), *dosKeyOfEntry(c.name)), c.matches)
        << c.pattern << " " << c.name;
  }
}

}  // namespace
}  // namespace zovida
