// The steps of start-up that show nothing, shared by the checker's run and the lint: finding
// and reading CONFIG.CTL, and opening the control file. Printing is the caller's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "files/byte_stream.h"
#include "files/file_system.h"
#include "hostcfg/host_board_list.h"

namespace zovida {

inline constexpr char kDefaultControlFileName[] = "zib.ctl";

// Looks config.ctl up in the current folder (ordinary files only) and opens it. Ends the run
// (throws RunEnded, with the message the run shows) when it is missing or cannot be opened.
std::unique_ptr<ByteStream> openHostConfig(const FileSystem& fileSystem);

// Reads the opened CONFIG.CTL and closes it. escapePressed is asked between records; when it
// answers true the run ends (throws RunEnded, Ending::kConfigCtlAborted), as it does when a read
// fails (Ending::kConfigCtlUnreadable).
HostBoardList readHostConfig(std::unique_ptr<ByteStream> file,
                             const std::function<bool()>& escapePressed);

// Opens the control file that the search found at path for name; nullptr when name cannot be
// one file (a wildcard picks a file by pattern, a trailing ":" or separator names a drive or
// folder) or the file cannot be opened. REQUIRES: name is not empty.
std::unique_ptr<ByteStream> openControlFile(const FileSystem& fileSystem, std::string_view name,
                                            const std::string& path);

}  // namespace zovida
