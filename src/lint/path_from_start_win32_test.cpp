#include "lint/path_from_start.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

// Host paths are UTF-8 here: every character below the starting folder is kept, those code page
// 437 has and those it lacks alike.
TEST(PathFromStart, RelativeBelowTheStartingFolderElseAbsoluteKeepingEveryCharacter) {
  const struct {
    std::string hostPath;
    std::string startFolder;
    std::string shown;
  } cases[] = {
      {"C:\\BBS\\ZIB.CTL", "C:\\BBS", "ZIB.CTL"},
      {"C:\\BBS\\ÄRGER.CTL", "C:\\BBS", "ÄRGER.CTL"},
      {"C:\\Boards\\BÜRO\\zib.ctl", "C:\\Boards", "BÜRO\\zib.ctl"},
      {"C:\\Łódź\\€uro.ctl", "C:\\", "Łódź\\€uro.ctl"},
      {"C:\\BÜRO\\zib.ctl", "C:\\Łódź", "C:\\BÜRO\\zib.ctl"},
      {"D:\\BBS\\ZIB.CTL", "C:\\BBS", "D:\\BBS\\ZIB.CTL"},
      {"ZIB.CTL", "C:\\BBS", "ZIB.CTL"},
      {"C:\\BBS\\ZIB.CTL", "", "C:\\BBS\\ZIB.CTL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathFromStart(c.hostPath, c.startFolder), c.shown)
        << c.hostPath << " from " << c.startFolder;
  }
}

}  // namespace
}  // namespace zovida
