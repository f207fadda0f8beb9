#include <cstdlib>

#include "base/environment.h"

namespace zovida {

std::optional<std::string> environmentVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value) {
  return (value ? ::setenv(variable.c_str(), value->c_str(), 1) : ::unsetenv(variable.c_str())) ==
         0;
}

}  // namespace zovida
