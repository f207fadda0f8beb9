#include <cstdlib>

#include "base/environment.h"

namespace zovida {

std::optional<std::string> environmentVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace zovida
