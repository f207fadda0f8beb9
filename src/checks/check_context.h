// CheckContext: what the keyword checks share over a whole run, besides the current Line: the
// file system the paths are looked up in, the host board list, the Reporter that every problem
// goes to, the area table and the restrict depth. The run (or the lint) owns it; a check reads
// the line and the context and hands each problem to the reporter as a Report value. Reporting
// returns when the check is to go on; the reporter may end the run instead (throws RunEnded).
#pragma once

#include "checks/area_table.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"
#include "report/report.h"

namespace zovida {

// REQUIRES: fileSystem, hostBoards and reporter outlive the context.
struct CheckContext {
  const FileSystem& fileSystem;
  const HostBoardList& hostBoards;
  Reporter& reporter;
  AreaTable areaTable = {};
  int restrictDepth = 0;  // -1, 0 or +1 from a start of 0
};

}  // namespace zovida
