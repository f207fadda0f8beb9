#include "run/check_control_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checks/checks_test_support.h"
#include "files/files_test_support.h"
#include "files/memory_file_system.h"
#include "hostcfg/hostcfg_test_support.h"

namespace zovida {
namespace {

using Events = std::vector<std::string>;

// Notes each step the run tells of; presses ESC at the CONFIG.CTL poll or stops at a line when
// asked to.
class ProgressLog : public RunProgress {
 public:
  ProgressLog(bool escapeInHostConfig, std::int64_t stopAtLine)
      : escapeInHostConfig_(escapeInHostConfig), stopAtLine_(stopAtLine) {}
  void hostConfigOpened() override { events.push_back("CONFIG.CTL opened"); }
  bool escapePressed() override { return escapeInHostConfig_; }
  void hostConfigRead(const HostBoardList& boards) override {
    events.push_back(std::to_string(boards.boardCount()) + " boards");
  }
  void linesBegin() override { events.push_back("lines"); }
  void lineRead(const Line& line) override { events.push_back("read " + std::string(line.raw())); }
  bool lineChecked(const Line& line) override {
    events.push_back("checked " + std::to_string(line.number));
    return line.number != stopAtLine_;
  }
  void linesEnded() override { events.push_back("end of lines"); }
  Events events;

 private:
  bool escapeInHostConfig_;
  std::int64_t stopAtLine_;
};

// Each ending of the run, what the progress was told up to it, and the words of a failed read.
TEST(CheckControlFile, EndsAndTellsItsSteps) {
  const std::string config = harness::configCtlWithBoards({"General", "Fido"});
  const struct {
    const char* what;
    bool configCtl;
    std::size_t goodConfigBytes;  // before its reads fail
    std::size_t goodControlBytes;
    bool opens;
    bool escapeInHostConfig;
    std::int64_t stopAtLine;
    Ending ending;
    std::string cause;
    Events events;
  } cases[] = {
      {"no CONFIG.CTL", false, 1000, 1000, true, false, 0, Ending::kNoConfigCtl, "", {}},
      {"CONFIG.CTL unreadable", true, 3, 1000, true, false, 0, Ending::kConfigCtlUnreadable,
       "Input/output error", {"CONFIG.CTL opened"}},
      {"ESC in CONFIG.CTL", true, 1000, 1000, true, true, 0, Ending::kConfigCtlAborted, "",
       {"CONFIG.CTL opened"}},
      {"cannot open", true, 1000, 1000, false, false, 0, Ending::kCannotOpen, "",
       {"CONFIG.CTL opened", "2 boards"}},
      {"control file unreadable", true, 1000, 7, true, false, 0, Ending::kControlFileUnreadable,
       "Input/output error",
       {"CONFIG.CTL opened", "2 boards", "lines", "read ;A", "read B", "checked 2"}},
      {"stopped", true, 1000, 1000, true, false, 2, Ending::kAborted, "",
       {"CONFIG.CTL opened", "2 boards", "lines", "read ;A", "read B", "checked 2"}},
      {"done", true, 1000, 1000, true, false, 0, Ending::kDone, "",
       {"CONFIG.CTL opened", "2 boards", "lines", "read ;A", "read B", "checked 2", "read C",
        "checked 3", "end of lines"}},
  };
  for (const auto& c : cases) {
    MemoryFileSystem folder;
    if (c.configCtl) folder.addFile("CONFIG.CTL", config);
    const harness::WrappingFileSystem files = harness::failingAfter(folder, "CONFIG.CTL",
                                                                    c.goodConfigBytes);
    const std::string controlFile = ";A\r\nB\r\nC\r\n";
    const ControlFileOpener open = [&]() -> std::unique_ptr<ByteStream> {
      if (!c.opens) return nullptr;
      return std::make_unique<harness::FailingStream>(
          std::make_unique<MemoryByteStream>(controlFile), c.goodControlBytes);
    };
    HostBoardList boards;
    harness::RecordingReporter reporter;
    ProgressLog progress(c.escapeInHostConfig, c.stopAtLine);
    const CheckOutcome checked =
        checkControlFile(ControlFileRun{files, open, "ZIB.CTL", boards, reporter}, progress);
    EXPECT_EQ(checked.ending, c.ending) << c.what;
    EXPECT_EQ(checked.cause, c.cause) << c.what;
    EXPECT_EQ(progress.events, c.events) << c.what;
  }
}

// The end-of-file warnings come after the progress is told the lines have ended, at the last
// line as the reader handed it out.
TEST(CheckControlFile, WarnsAtTheLastLineAfterTheLines) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", harness::configCtlWithBoards({"General"}));
  HostBoardList boards;
  harness::RecordingReporter reporter;
  RunProgress unshown;
  const CheckOutcome checked = checkControlFile(
      ControlFileRun{folder,
                     [] { return std::make_unique<MemoryByteStream>("RESTRICT\r\n;\tlast"); },
                     "ZIB.CTL", boards, reporter},
      unshown);
  EXPECT_EQ(checked.ending, Ending::kDone);
  EXPECT_EQ(boards.boardCount(), 1u);
  EXPECT_EQ(reporter.warnings,
            (std::vector<harness::KeptWarning>{{Warning::kRestrictWithoutEnd, 2, "; last"}}));
}

}  // namespace
}  // namespace zovida
