#include <cstdlib>
#include <string_view>

#include "base/environment.h"
#include "base/wide_text.h"

namespace zovida {

std::optional<std::string> environmentVariable(const char* variable) {
  const std::string_view name(variable);
  const wchar_t* value = _wgetenv(std::wstring(name.begin(), name.end()).c_str());
  if (value == nullptr) return std::nullopt;
  return utf8FromWide(value);
}

}  // namespace zovida
