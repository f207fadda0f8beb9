#include "files/dos_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zovida {
namespace {

struct ParseCase {
  std::string name;
  char drive;
  bool fromRoot;
  std::vector<std::string> folders;
  std::string entry;
  bool anyEntry;
};

TEST(DosPathTest, SplitsNamesIntoDriveFoldersAndEntry) {
  const ParseCase cases[] = {
      {"zib.ctl", 0, false, {}, "zib.ctl", false},
      {"c:\\bbs\\zib.ctl", 'C', true, {"bbs"}, "zib.ctl", false},
      {"C:/bbs/zib.ctl", 'C', true, {"bbs"}, "zib.ctl", false},
      {"d:bbs\\x/y", 'D', false, {"bbs", "x"}, "y", false},
      {"\\bbs\\zib.ctl", 0, true, {"bbs"}, "zib.ctl", false},
      {"/zib.ctl", 0, true, {}, "zib.ctl", false},
      {"..\\..\\zib.ctl", 0, false, {"..", ".."}, "zib.ctl", false},
      {"c:", 'C', false, {}, "", true},
      {"c:\\", 'C', true, {}, "", true},
      {"\\", 0, true, {}, "", true},
      {"bbs\\temp\\", 0, false, {"bbs", "temp"}, "", true},
      {"bbs/temp/", 0, false, {"bbs", "temp"}, "", true},
      {"a\\\\b", 0, false, {"a"}, "b", false},
      {"", 0, false, {}, "", false},
      {"1:x", 0, false, {}, "1:x", false},
      {"cc:", 0, false, {}, "cc:", false},
      {"c:\\a:b", 'C', true, {}, "a:b", false},
      {"\x84:x", 0, false, {}, "\x84:x", false},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DosName parsed = parseDosName(c.name);
    EXPECT_EQ(parsed.drive, c.drive);
    EXPECT_EQ(parsed.fromRoot, c.fromRoot);
    EXPECT_EQ(std::vector<std::string>(parsed.folders.begin(), parsed.folders.end()), c.folders);
    EXPECT_EQ(parsed.entry, c.entry);
    EXPECT_EQ(parsed.anyEntry, c.anyEntry);
  }
}

struct MatchCase {
  std::string pattern;
  std::string name;
  bool matches;
};

TEST(DosPathTest, MatchesPatternsWithoutRegardToCase) {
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
    EXPECT_EQ(matchesDosPattern(c.pattern, c.name), c.matches);
  }
}

TEST(DosPathTest, TellsWildcardsAndDotParts) {
  EXPECT_TRUE(hasWildcard("*.ctl"));
  EXPECT_TRUE(hasWildcard("zib?"));
  EXPECT_FALSE(hasWildcard("zib.ctl"));
  EXPECT_TRUE(isDotPart("."));
  EXPECT_TRUE(isDotPart(".."));
  EXPECT_FALSE(isDotPart("..."));
  EXPECT_FALSE(isDotPart(".x"));
}

}  // namespace
}  // namespace zovida
