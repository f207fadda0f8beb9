#include "dos/dos_path.h"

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
