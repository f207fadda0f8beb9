#include "base/environment.h"
#include "files/host_file_system.h"

namespace zovida {

NameView nameViewFromEnvironment() {
  const std::optional<std::string> value = environmentVariable(kLongNamesVariable);
  return !value || value->empty() || *value == "0" ? NameView::kDos : NameView::kLong;
}

}  // namespace zovida
