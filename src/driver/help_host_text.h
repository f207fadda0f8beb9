// The host's part of --help. The exit-code table: every ending of a run, each under the code it
// gives, with the host's own ways to end a program (signals on POSIX hosts, Ctrl+Break and
// closing the window on Windows), as the guide's table and the manual say; and where the manual
// is. One file per system.
#pragma once

#include <string_view>

namespace zovida {

extern const std::string_view kExitCodes;
extern const std::string_view kManualPointer;

}  // namespace zovida
