// The process's own environment, which the file system and the emulator's configuration are
// read from: the language server puts its client's settings there, so they take effect exactly
// as the same variables set by the user would. One file per system.
#pragma once

#include <optional>
#include <string>

namespace zovida {

// Sets variable to value (UTF-8), or removes it when value is nothing. Returns false when the
// environment refuses it.
bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value);

}  // namespace zovida
