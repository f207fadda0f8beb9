#include <cstdlib>

#include "base/wide_text.h"
#include "lint/process_environment.h"

namespace zovida {

// The wide environment is the one _wgetenv and the file system read; an empty value removes.
bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value) {
  return _wputenv_s(wideFromUtf8(variable).c_str(), value ? wideFromUtf8(*value).c_str() : L"") ==
         0;
}

}  // namespace zovida
