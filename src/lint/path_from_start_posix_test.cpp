#include "lint/path_from_start.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(PathFromStart, RelativeBelowTheStartingFolderElseAbsolute) {
  const struct {
    std::string hostPath;
    std::string startFolder;
    std::string shown;
  } cases[] = {
      {"/srv/bbs/zib.ctl", "/srv/bbs", "zib.ctl"},
      {"/srv/bbs/zib.ctl", "/srv", "bbs/zib.ctl"},
      {"/srv/bbs/zib.ctl", "/srv/", "bbs/zib.ctl"},
      {"/srv/bbs/Sub/Zib.Ctl", "/srv", "bbs/Sub/Zib.Ctl"},
      {"/srv/bbs/zib.ctl", "/", "srv/bbs/zib.ctl"},
      {"/srv/other/zib.ctl", "/srv/bbs", "/srv/other/zib.ctl"},
      {"/srv/bbsx/zib.ctl", "/srv/bbs", "/srv/bbsx/zib.ctl"},
      {"/dos/c/BBS/ZIB.CTL", "/home/op", "/dos/c/BBS/ZIB.CTL"},
      {"/srv/bbs/\x9b\xff.ctl", "/srv", "bbs/\x9b\xff.ctl"},
      {"zib.ctl", "/srv", "zib.ctl"},
      {"/srv/bbs/zib.ctl", "", "/srv/bbs/zib.ctl"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathFromStart(c.hostPath, c.startFolder), c.shown)
        << c.hostPath << " from " << c.startFolder;
  }
}

}  // namespace
}  // namespace zovida
