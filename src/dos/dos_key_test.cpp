#include "dos/dos_key.h"

#include <gtest/gtest.h>

#include <string>

namespace zovida {
namespace {

std::string shown(const std::optional<DosKey>& key) {
  if (!key) return "(refused)";
  const auto bytes = fieldBytesOf(*key);
  return std::string(bytes.begin(), bytes.end());
}

// The fields of a name given, a wildcard's bytes as "?".
std::string shown(const std::optional<DosMatch>& match) {
  if (!match) return "(refused)";
  std::string text = shown(match->key);
  const auto mask = fieldBytesOf(match->mask);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (mask[i] == 0) text[i] = '?';
  }
  return text;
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
      // The emulator's DOS drops every blank before the cut, wildcards and all.
      {"A B.TXT", "AB      TXT"},
      {"A  B.TXT", "AB      TXT"},
      {"A B C.TXT", "ABC     TXT"},
      {"C.TX T", "C       TXT"},
      {"AB.T X T", "AB      TXT"},
      {"AB.TX TX", "AB      TXT"},
      {"A .TXT", "A       TXT"},
      {"A. TXT", "A       TXT"},
      {"A . TXT", "A       TXT"},
      {"ABCDEFG H.TXT", "ABCDEFGHTXT"},
      {"ABCDEFGH I.TXT", "ABCDEFGHTXT"},
      {"ABCDEFGHI J.TXT", "ABCDEFGHTXT"},
      {"A B.", "AB         "},
      {"A *.TXT", "A???????TXT"},
      {"A ?.TXT", "A?      TXT"},
      {"A B.TXT.X", "(refused)"},
      {"A\tB.TXT", "(refused)"},
      {"\x81"
       "BER.TXT",
       "(refused)"},
      {"A\xe1"
       "B",
       "(refused)"},
      // The emulator's DOS (find first and open alike) refuses these bytes, past the cut too;
      // its DIR lists such host names all the same, so only a wildcard reaches them.
      {"X[1].TXT", "(refused)"},
      {"A]B.TXT", "(refused)"},
      {"A,B.TXT", "(refused)"},
      {"A;B", "(refused)"},
      {"A=B", "(refused)"},
      {"A:B.TXT", "(refused)"},
      {"A<B", "(refused)"},
      {"A>B", "(refused)"},
      {"A|B", "(refused)"},
      {"A\"B", "(refused)"},
      {"A\x01"
       "B",
       "(refused)"},
      {"A\x1f"
       "B",
       "(refused)"},
      {"A\x7f"
       "B",
       "(refused)"},
      {"ABCDEFGHI;.TXT", "(refused)"},
      {"LONGNAME.TXT[", "(refused)"},
      {"A[*.TXT", "(refused)"},
      {"A!B#$%&'.()@", "A!B#$%&'()@"},
      {"{Y}^`~-_.+", "{Y}^`~-_+  "},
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
  for (const auto& c : cases) EXPECT_EQ(shown(dosMatchOfGiven(c.given)), c.key) << c.given;
}

TEST(DosKey, EntriesKeyTheirDosNames) {
  EXPECT_EQ(shown(dosKeyOfEntry("WELCOM~1.TXT")), "WELCOM~1TXT");
  EXPECT_EQ(shown(dosKeyOfEntry("A.B.C")), "A.B     C  ");
  EXPECT_EQ(shown(dosKeyOfEntry("..X")), ".       X  ");
  EXPECT_EQ(shown(dosKeyOfEntry("ABCDEFGH.I.J")), "ABCDEFGHJ  ");
  EXPECT_EQ(shown(dosKeyOfEntry(".A")), "        A  ");
  EXPECT_EQ(shown(dosKeyOfEntry("Y.")), "(refused)");
  EXPECT_EQ(shown(dosKeyOfEntry("...")), "(refused)");
}

// Keys sort as their bytes do, unsigned, and stand for their DOS names.
TEST(DosKey, SortsByteByByteAndGivesItsNameBack) {
  const std::string names[] = {"~1",
                               "A",
                               "A.B",
                               "A.B.C",
                               "A+B.TXT",
                               "AB",
                               "WELCOM~1.TXT",
                               "\x84"
                               "BC.TXT",
                               ".A"};
  for (const std::string& name : names) EXPECT_EQ(dosNameOf(*dosKeyOfEntry(name)), name);
  EXPECT_LT(*dosKeyOfEntry(".A"), *dosKeyOfEntry("A"));  // a blank before any letter
  EXPECT_LT(*dosKeyOfEntry("A"), *dosKeyOfEntry("A.B"));
  EXPECT_LT(*dosKeyOfEntry("A.B"), *dosKeyOfEntry("AB"));
  EXPECT_LT(*dosKeyOfEntry("ZZZZZZZZ.ZZZ"), *dosKeyOfEntry("\x84"
                                                           "BC.TXT"));
  EXPECT_LT(*dosKeyOfEntry("A+B.TXT"), *dosKeyOfEntry("AB"));
  EXPECT_LT(*dosKeyOfEntry("Z~1"), *dosKeyOfEntry("~1"));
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
      // Names of several dots, parted at the last, as the emulator matched them.
      {"V1.*", "V1.2.3", false},
      {"*.3", "V1.2.3", true},
      {"V1?2.3", "V1.2.3", true},
      {"????.?", "V1.2.3", true},
      {"V*", "V1.2.3", false},
      {"AB.*", "AB..CD", false},
      {"AB?.CD", "AB..CD", true},
      {"?.X", "..X", true},
      {"??.Y", ".X.Y", true},
      {"ABCDEFGH.*", "ABCDEFGH.I.J", true},
      {"ABCDEFG.*", "ABCDEFG.I.J", false},
      {"ABCDEFG?I.J", "ABCDEFG.I.J", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dosMatchOfGiven(c.pattern)->matches(*dosKeyOfEntry(c.name)), c.matches)
        << c.pattern << " " << c.name;
  }
}

}  // namespace
}  // namespace zovida
