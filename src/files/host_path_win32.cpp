#include "base/wide_text.h"
#include "files/host_path.h"

namespace zovida {

std::filesystem::path hostPathOf(const std::string& text) {
  return std::filesystem::path(wideFromUtf8(text));
}

std::string textOfHostPath(const std::filesystem::path& path) {
  return utf8FromWide(path.native());
}

}  // namespace zovida
