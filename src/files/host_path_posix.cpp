#include "files/host_path.h"

namespace zovida {

std::filesystem::path hostPathOf(const std::string& text) { return std::filesystem::path(text); }

std::string textOfHostPath(const std::filesystem::path& path) { return path.string(); }

}  // namespace zovida
