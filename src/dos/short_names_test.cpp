#include "dos/short_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zovida {
namespace {

// Each row is one folder as the host listed it, and the DOS names the emulator showed for it.
struct FolderCase {
  std::vector<std::string> listed;
  std::vector<std::string> dosNames;
};

TEST(ShortNames, AsTheEmulatorShowedThem) {
  const FolderCase cases[] = {
      // 8.3 names keep their form, upper-cased; others are generated.
      {{"readme.txt", "SHORT", "a+b.txt", "x.tXt", "LONGNAME.TXT", "12345678.123"},
       {"README.TXT", "SHORT", "A+B.TXT", "X.TXT", "LONGNAME.TXT", "12345678.123"}},
      {{"welcome_message.txt", "page.html", "two words.txt", "12345678.1234", "ABCDEFGHI"},
       {"WELCOM~1.TXT", "PAGE~1.HTM", "TWOWOR~1.TXT", "123456~1.123", "ABCDEF~1"}},
      // Names equal but for case: the first listed keeps its form.
      {{"Readme.TXT", "readme.txt"}, {"README.TXT", "README~1.TXT"}},
      {{"abcdefghij.txt", "ABCDEFGH.TXT", "abcdefgh.txt"},
       {"ABCDEF~1.TXT", "ABCDEFGH.TXT", "ABCDEF~2.TXT"}},
      // The count goes by stem whatever the extension, in listing order.
      {{"welcome_b.txt", "welcome_other.doc", "welcome_message.txt"},
       {"WELCOM~1.TXT", "WELCOM~2.DOC", "WELCOM~3.TXT"}},
      {{"bulle_x_long.txt", "long.other.doc", "long.name.txt"},
       {"BULLE_~1.TXT", "LONG~1.DOC", "LONG~2.TXT"}},
      // A shorter stem with its own number does not count for a longer one.
      {{"a b", "abxxxxxxxx", "abcdexyzuv", "abcdefghij"},
       {"AB~1", "ABXXXX~1", "ABCDEX~1", "ABCDEF~1"}},
      {{"abcd efgh", "abcdefxyz", "abc defgh", "abc d"},
       {"ABCDEF~1", "ABCDEF~2", "ABCDEF~3", "ABCD~1"}},
      // A kept name is checked against those before it; a generated one is not.
      {{"welcome_message.txt", "WELCOM~1.TXT"}, {"WELCOM~1.TXT", "WELCOM~2.TXT"}},
      {{"WELCOM~1.TXT", "welcome_message.txt"}, {"WELCOM~1.TXT", "WELCOM~1.TXT"}},
      // Blanks are dropped; blanks make a name long.
      {{"a b", "ab", "a b.c d", "x y.txt", " lead", "trail "},
       {"AB~1", "AB", "AB~2.CD", "XY~1.TXT", "LEAD~1", "TRAIL~1"}},
      // Dots: one trailing dot falls away; the first dot parts an 8.3 name; a generated stem
      // ends at the first dot after the leading ones, the extension follows the last.
      {{"x.", "abc.", "a.b.", ".a.", "abcdefgh.", "abcdefghi."},
       {"X", "ABC", "A.B", ".A", "ABCDEFGH", "ABCDEF~1"}},
      {{"a.b.c", "a..b", "abcdefgh.a.b", "ab.c.d", "..a", ".a", ".abc"},
       {"A.B.C", "A..B", "ABCDEFGH.A.B", "AB.C.D", "..A", ".A", ".ABC"}},
      // The number is found by the emulator's binary search through the names generated so
      // far, which an earlier shorter stem can answer and which can miss one.
      {{"a.cdef", "abcdefghij.x.y", "a.b.c.d.e.f", "abc.cdef", "a..bcd", "ab.c.defg"},
       {"A~1.CDE", "ABCDEF~1.Y", "A~1.F", "ABC~2.CDE", "A~1.BCD", "AB~2.DEF"}},
      {{"a.cdef", "a.b.c.d.e.f"}, {"A~1.CDE", "A~2.F"}},
      {{"a.cdef", "abc.cdef"}, {"A~1.CDE", "ABC~2.CDE"}},
      {{"a.cdef", "abcd.cdef", "ab.cdef"}, {"A~1.CDE", "ABCD~1.CDE", "AB~1.CDE"}},
      {{"ab.cdef", "abcdefghij.cdef", "abcd.yyyy"}, {"AB~1.CDE", "ABCDEF~1.CDE", "ABCD~1.YYY"}},
      {{"a b", "abc de"}, {"AB~1", "ABCDE~1"}},
      {{"ab~cdefghij", "abxyzuvwq"}, {"AB~CDE~1", "ABXYZU~2"}},
      {{"a b", "ab~cdefghij", "abxyzuvwq"}, {"AB~1", "AB~CDE~1", "ABXYZU~1"}},
      {{"...", ".xy.abcd"}, {"~1", "XY~2.ABC"}},
      {{". cd", ". ab", "abcdefghij"}, {"~1.CD", "~2.AB", "ABCDEF~1"}},
      {{". a", "..."}, {"~1.A", "~2"}},
      {{". a", "zzzzzzzzzz.txt", "..."}, {"~1.A", "ZZZZZZ~1.TXT", "~1"}},
      // Generated names equal to each other: the search met the one from "~!lgj" last.
      {{"~!LGJ%}`a", "-XE({~Y2A16.l&r", "HPRE-wz0PwRhyF9kp", "UQA5JctfncGO.q", "uQa5JcTFNcGo.Q"},
       {"~!LGJ%~1", "-XE({~~2.L&R", "HPRE-W~2", "UQA5JC~2.Q", "UQA5JC~2.Q"}},
      {{".hidden", "..two", ".xy.abcd", "..abcd", ". abcd", ".abcd.e"},
       {"HIDDEN~1", "TWO~1", "XY~1.ABC", "ABCD~1", "ABCD~2", "ABCD~3.E"}},
      {{". a"}, {"~1.A"}},
      // Three bytes or fewer after a leading dot leave the stem empty.
      {{". abc"}, {"~1.ABC"}},
      {{".a .k"}, {"~1.K"}},
      {{". a.b"}, {"~1.B"}},
      {{"..a b"}, {"~1.AB"}},
      {{".ab .k"}, {"AB~1.K"}},
      {{"..a.k"}, {"A~1.K"}},
      {{".a.b.c d"}, {"A~1.CD"}},
      {{"...", "y..", "...."}, {"~1", "Y.", "..."}},
      // Bytes of 128 and more are bytes like others, never upper-cased.
      {{"\xc3\xbc"
        "ber.txt",
        "\xc3\x9c"
        "BER.TXT",
        "caf\xc3\xa9", "caf\xc3\xa9terrasse.txt"},
       {"\xc3\xbc"
        "BER.TXT",
        "\xc3\x9c"
        "BER.TXT",
        "CAF\xc3\xa9", "CAF\xc3\xa9T~1.TXT"}},
      // Every other byte stays, even those DOS would refuse in a name given to it.
      {{"a*b", "a?b", "a:b", "a\\b", "tab\tx"}, {"A*B", "A?B", "A:B", "A\\B", "TAB\tX"}},
  };
  for (const FolderCase& c : cases) {
    ShortNames names;
    std::vector<std::string> made;
    for (const std::string& name : c.listed) made.push_back(names.next(name));
    EXPECT_EQ(made, c.dosNames) << c.listed.front();
  }
}

TEST(ShortNames, TheNumberTakesRoomFromTheStem) {
  ShortNames names;
  std::vector<std::string> made;
  for (int i = 1; i <= 105; ++i) made.push_back(names.next("abcdefgh_" + std::to_string(i)));
  EXPECT_EQ(made[0], "ABCDEF~1");
  EXPECT_EQ(made[8], "ABCDEF~9");
  EXPECT_EQ(made[9], "ABCDE~10");
  EXPECT_EQ(made[98], "ABCDE~99");
  EXPECT_EQ(made[99], "ABCD~100");
  EXPECT_EQ(made[104], "ABCD~105");
}

// A number of two or three digits leaves room for fewer bytes of the stem, and the next stem that
// begins with those bytes counts on from it, as the emulator showed for these folders.
TEST(ShortNames, ShorterStemsCountOnFromLongerNumbers) {
  const struct {
    int sharing;  // names "abcdefghij1", "abcdefghij2" and so on listed first
    std::vector<std::string> then;
    std::vector<std::string> dosNames;
  } cases[] = {
      {10, {"abcdexxxxx"}, {"ABCDE~11"}},
      {10, {"abcdefzzzz"}, {"ABCDE~11"}},
      {10, {"abcdezzz01", "abcdezzz02"}, {"ABCDE~11", "ABCDE~12"}},
      {9, {"abcdexxxxx"}, {"ABCDEX~1"}},
      {102, {"abcdzzzzzz", "abcdezzzzz", "abcdefzzzz"}, {"ABCD~103", "ABCD~104", "ABCD~105"}},
  };
  for (const auto& c : cases) {
    ShortNames names;
    for (int i = 1; i <= c.sharing; ++i) names.next("abcdefghij" + std::to_string(i));
    std::vector<std::string> made;
    for (const std::string& name : c.then) made.push_back(names.next(name));
    EXPECT_EQ(made, c.dosNames) << c.sharing << " " << c.then.front();
  }
}

}  // namespace
}  // namespace zovida
