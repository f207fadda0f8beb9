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

// The wide environment is the one _wgetenv and the file system read; an empty value removes.
bool setEnvironmentVariable(const std::string& variable, const std::optional<std::string>& value) {
  return _wputenv_s(wideFromUtf8(variable).c_str(), value ? wideFromUtf8(*value).c_str() : L"") ==
         0;
}

}  // namespace zovida
