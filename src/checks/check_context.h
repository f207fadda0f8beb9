// CheckContext: what the keyword checks share over a whole run, besides the current Line: the
// file system the paths are looked up in, the host board list, the area table, the restrict
// depth, the error count and the Reporter that every problem goes to. The run (or the lint) owns
// it; a check reads the line and the context and hands each problem over as a Report value.
#pragma once

#include "checks/area_table.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/report.h"

namespace zovida {

class CheckContext {
 public:
  // REQUIRES: fileSystem, hostBoards and reporter outlive the context.
  CheckContext(const FileSystem& fileSystemIn, const HostBoardList& hostBoardsIn,
               Reporter& reporter)
      : fileSystem(fileSystemIn), hostBoards(hostBoardsIn), reporter_(reporter) {}

  // Counts the problem and hands it to the reporter. Returns when the check is to go on; the
  // reporter may end the run instead (throws RunEnded).
  void report(const Report& report) {
    ++errorCount;
    reporter_.report(report);
  }
  Reporter& reporter() { return reporter_; }

  const FileSystem& fileSystem;
  const HostBoardList& hostBoards;
  AreaTable areaTable;
  int restrictDepth = 0;  // -1, 0 or +1 from a start of 0
  long errorCount = 0;    // the problems reported so far

 private:
  Reporter& reporter_;
};

}  // namespace zovida
