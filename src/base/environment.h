// The process's environment variables, as text: the host's bytes on POSIX hosts, UTF-8 from the
// wide environment on Windows (whose narrow one holds only the ANSI code page's characters).
// The language server sets them too: its client's settings take effect exactly as the same
// variables set by the user would. One file per system.
#pragma once

#include <optional>
#include <string>

namespace zovida {

// The value of variable (ASCII), or nothing when it is not set.
std::optional<std::string> environmentVariable(const char* variable);

// Sets variable to value, or removes it when value is nothing. Returns false when the
// environment refuses it.
bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value);

}  // namespace zovida
