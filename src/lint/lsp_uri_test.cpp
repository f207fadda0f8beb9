#include "lint/lsp_uri.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(LspUri, FileUrisAndTheirPaths) {
  struct Case {
    std::string uri;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"file:///home/sysop/zib.ctl", "/home/sysop/zib.ctl"},
      {"FILE:///bbs/zib.ctl", "/bbs/zib.ctl"},
      {"file://localhost/bbs/zib.ctl", "/bbs/zib.ctl"},
      {"file:///bbs/my%20board/zib%2ectl", "/bbs/my board/zib.ctl"},
      {"file:///bbs/caf%C3%A9/zib.ctl", "/bbs/caf\xC3\xA9/zib.ctl"},
      {"file:///bbs/100%/zib.ctl", "/bbs/100%/zib.ctl"},  // no escape: kept
      {"file:///C:/BBS/zib.ctl", "C:/BBS/zib.ctl"},
      {"file:///c%3A/BBS/zib.ctl", "c:/BBS/zib.ctl"},
      {"file:///bbs/zib.ctl?x#y", "/bbs/zib.ctl"},
      {"file://server/share/zib.ctl", std::nullopt},
      {"file:///bbs/a%00b", std::nullopt},
      {"untitled:Untitled-1", std::nullopt},
      {"file:", std::nullopt},
      {"file://", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pathOfFileUri(c.uri), c.path) << c.uri;
}

TEST(LspUri, FolderOfPath) {
  struct Case {
    std::string path;
    std::string folder;
  };
  const Case cases[] = {
      {"/bbs/zib.ctl", "/bbs"},        {"/zib.ctl", "/"},
      {"C:/BBS/zib.ctl", "C:/BBS"},    {"C:/zib.ctl", "C:/"},
      {"C:\\BBS\\zib.ctl", "C:\\BBS"}, {"zib.ctl", "."},
  };
  for (const Case& c : cases) EXPECT_EQ(folderOfPath(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace zovida
