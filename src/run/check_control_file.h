// The one run of the checks over a control file, beneath the checker and the lint: CONFIG.CTL
// found and read, the control file opened, every line checked, the end-of-file warnings. It
// returns how it ended. Memory that runs out anywhere in it ends it too, with a message that
// says what was being read; only a reporter's prompt, an output failure or an ending request
// throws past it (RunEnded). The control file is closed before it returns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/run_ended.h"
#include "files/byte_stream.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/report.h"
#include "run/line_loop.h"

namespace zovida {

// Opens the control file's bytes, once CONFIG.CTL has been read; nullptr when it cannot.
using ControlFileOpener = std::function<std::unique_ptr<ByteStream>()>;

// What the caller shows as the run goes on; by default nothing, and no key is ever pressed.
class RunProgress : public LineObserver {
 public:
  // CONFIG.CTL has been found and opened; it is read next.
  virtual void hostConfigOpened() {}
  // Asked between CONFIG.CTL's records: true ends the run (Ending::kConfigCtlAborted).
  virtual bool escapePressed() { return false; }
  // CONFIG.CTL has been read into boards.
  virtual void hostConfigRead(const HostBoardList& /*boards*/) {}
  // The control file has been opened; its lines are read next.
  virtual void linesBegin() {}
  // Every line has been read and checked; the end-of-file warnings come next.
  virtual void linesEnded() {}
};

// REQUIRES: every reference outlives the call; hostBoards is empty.
struct ControlFileRun {
  const FileSystem& fileSystem;  // where CONFIG.CTL, and the paths of the lines, are looked up
  ControlFileOpener openControlFile;
  std::string fileName;        // the control file, as the out-of-memory message names it
  HostBoardList& hostBoards;   // CONFIG.CTL's boards, filled by the run
  Reporter& reporter;
};

struct CheckOutcome {
  // kDone (every line read), kNoConfigCtl, kConfigCtlUnreadable, kConfigCtlAborted,
  // kCannotOpen, kControlFileUnreadable, kAborted (the progress stopped the lines) or
  // kOutOfMemory.
  Ending ending = Ending::kDone;
  // For a failed read, the system's words for it (empty when CONFIG.CTL could not be opened);
  // when memory ran out, the message for standard error (run/out_of_memory.h).
  std::string cause;
};

CheckOutcome checkControlFile(const ControlFileRun& run, RunProgress& progress);

}  // namespace zovida
