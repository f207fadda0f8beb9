#include <cstdlib>
#include <string_view>

#include "files/host_file_system.h"

namespace zovida {

NameView nameViewFromEnvironment() {
  const char* value = std::getenv("ZOVIDA_LONG_NAMES");
  if (value == nullptr) return NameView::kDos;
  const std::string_view text(value);
  return text.empty() || text == "0" ? NameView::kDos : NameView::kLong;
}

}  // namespace zovida
