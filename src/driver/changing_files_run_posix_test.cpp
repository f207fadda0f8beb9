// Whole runs on real files that change while the checker reads them: CONFIG.CTL shrinking under
// the record loop, the control file growing under the line loop, the files a line names made
// while a prompt waits. The run reads what the files hold when it reads them and ends normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "driver/run_test_support.h"
#include "files/files_test_support.h"
#include "files/caching_file_system.h"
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

// Runs a change before each key wait, as the user does while a prompt waits.
class ChangingAtPrompts : public SnapshotDisplay {
 public:
  explicit ChangingAtPrompts(std::function<void(int prompt)> change) : change_(std::move(change)) {}
  void beforeKeyWait(const Screen& screen) override {
    change_(++prompts_);
    SnapshotDisplay::beforeKeyWait(screen);
  }

 private:
  std::function<void(int)> change_;
  int prompts_ = 0;
};

// The answers of the searches are forgotten when a prompt returns: files made while it waited
// are found by the lines after it, in a folder already listed, through the file systems the
// checker runs on.
TEST(ChangingFiles, FilesMadeWhileAPromptWaitsAreSeenAfterIt) {
  TemporaryFolder folder;
  folder.write("CONFIG.CTL", configCtlWithBoards({"General"}));
  folder.makeFolder("TEXT");
  folder.write("zib.ctl",
               "NEWS TEXT\\NEWS.TXT\r\nBULLETIN TEXT\\BULL.TXT\r\nNEWS TEXT\\NEWS.TXT\r\n"
               "BULLETIN TEXT\\BULL.TXT\r\n");
  const PosixFileSystem disk({}, folder.path().string());
  const CachingFileSystem cached(disk);
  ChangingAtPrompts display([&](int prompt) {
    // While the first prompt waits, both files are made; BULL.TXT is then found on line 2.
    if (prompt == 1) {
      folder.write("TEXT/NEWS.TXT", "");
      folder.write("TEXT/BULL.TXT", "");
    }
  });
  clearEndingRequest();
  MemoryKeyboard keyboard({}, "CCCC");
  Screen screen;
  Console console(screen, keyboard, display);
  zovida::Run run(console, cached, "zib.ctl");
  EXPECT_EQ(run.execute().ending, Ending::kDone);
  display.runEnded(screen);
  EXPECT_EQ(run.errorCount(), 1);
  EXPECT_EQ(display.snapshots().back(),
            screenOf({kBanner, kVersionLine, " 1 message areas found.", "= Reading ZIB.CTL... 4",
                      "1 errors found."}));
}

}  // namespace
}  // namespace zovida::harness
