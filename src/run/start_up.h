// The steps of start-up that show nothing, shared by the checker's run and the lint: finding
// and reading CONFIG.CTL, and opening the control file. Each returns what it found or how the
// run ends there; printing is the caller's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/run_ended.h"
#include "files/byte_stream.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"

namespace zovida {

inline constexpr char kDefaultControlFileName[] = "zib.ctl";

// CONFIG.CTL opened, or the ending when it is missing (Ending::kNoConfigCtl) or cannot be
// opened (Ending::kConfigCtlUnreadable; a search or open that failed for want of descriptors or
// memory gives the system's words for it in cause).
struct HostConfigOpening {
  std::unique_ptr<ByteStream> file;  // nullptr when it cannot be opened
  Ending ending = Ending::kDone;
  std::string cause;
};

// Looks config.ctl up in the current folder (ordinary files only) and opens it.
HostConfigOpening openHostConfig(const FileSystem& fileSystem);

// CONFIG.CTL's board list, or the ending of a run that stopped reading it: ESC
// (Ending::kConfigCtlAborted) or a failed read (Ending::kConfigCtlUnreadable, the system's
// words for it in cause).
struct HostConfigReading {
  HostBoardList boards;
  Ending ending = Ending::kDone;
  std::string cause;
};

// Reads the opened CONFIG.CTL and closes it. escapePressed is asked between records.
HostConfigReading readHostConfig(std::unique_ptr<ByteStream> file,
                                 const std::function<bool()>& escapePressed);

// Both programs' words, as code-page-437 bytes, for a run that ended at CONFIG.CTL
// (Ending::kNoConfigCtl or Ending::kConfigCtlUnreadable); cause: a failed read's, or empty.
std::string hostConfigProblem(Ending ending, std::string_view cause);

// Opens the control file that the search found at path for name; nullptr when name cannot be
// one file (a wildcard picks a file by pattern, a trailing ":" or separator names a drive or
// folder) or the file cannot be opened. REQUIRES: name is not empty.
std::unique_ptr<ByteStream> openControlFile(const FileSystem& fileSystem, std::string_view name,
                                            const std::string& path);

}  // namespace zovida
