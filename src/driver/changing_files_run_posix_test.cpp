// Whole runs on real files that change while the checker reads them: CONFIG.CTL shrinking under
// the record loop, the control file growing under the line loop. The run reads what the files
// hold when it reads them and ends normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "files/file_system_posix.h"

namespace zovida::harness {
namespace {

namespace fs = std::filesystem;

TEST(ChangingFiles, ConfigCtlShrinksWhileItIsRead) {
  TemporaryFolder folder;
  const std::string configCtl = configCtlWithBoards({"General", "Sales", "Fido"});
  folder.write("CONFIG.CTL", configCtl);
  folder.write("zib.ctl", "SYSOP me\r\n");
  const PosixFileSystem real({}, folder.path().string());
  // After the first header: the version record and one board record are left.
  const std::size_t versionAndOneBoard = 5 + 23;
  const auto changing = changingAt(
      real, "CONFIG.CTL", 2, [&] { fs::resize_file(folder.at("CONFIG.CTL"), versionAndOneBoard); });
  const RunOutcome outcome = runChecker(changing);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 1", "Done."}));
}

TEST(ChangingFiles, ControlFileGrowsWhileItIsRead) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  folder.write("zib.ctl", "SYSOP me\r\n");
  const PosixFileSystem real({}, folder.path().string());
  const auto changing = changingAt(real, "zib.ctl", 2, [&] {
    std::ofstream(folder.at("zib.ctl"), std::ios::app | std::ios::binary) << "SYSNAME x\r\n;\r\n";
  });
  const RunOutcome outcome = runChecker(changing);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(), screenOf({kBanner, kVersionLine, " 1 message areas found.",
                                             "= Reading ZIB.CTL... 3", "Done."}));
}

}  // namespace
}  // namespace zovida::harness
