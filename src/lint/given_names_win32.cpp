#include "base/wide_text.h"
#include "lint/given_names.h"

namespace zovida {

std::optional<std::string> dosNameOf(std::string_view given) {
  const std::wstring wide = wideFromUtf8(given);
  std::string name = codePage437FromWide(wide);
  if (wideFromCodePage437(name) != wide) return std::nullopt;
  return name;
}

std::string givenTextOf(std::string_view dosName) {
  return utf8FromWide(wideFromCodePage437(dosName));
}

}  // namespace zovida
