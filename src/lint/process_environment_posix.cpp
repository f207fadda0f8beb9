#include <cstdlib>

#include "lint/process_environment.h"

namespace zovida {

bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value) {
  return (value ? ::setenv(variable.c_str(), value->c_str(), 1) : ::unsetenv(variable.c_str())) ==
         0;
}

}  // namespace zovida
