// The process's environment variables, as text: the host's bytes on POSIX hosts, UTF-8 from the
// wide environment on Windows (whose narrow one holds only the ANSI code page's characters).
// One file per system.
#pragma once

#include <optional>
#include <string>

namespace zovida {

// The value of variable (ASCII), or nothing when it is not set.
std::optional<std::string> environmentVariable(const char* variable);

}  // namespace zovida
