#include "lint/path_from_start.h"

#include "files/host_path.h"

namespace zovida {

std::string pathFromStart(const std::string& hostPath, const std::string& startFolder) {
  const std::filesystem::path path = hostPathOf(hostPath);
  if (!path.is_absolute() || startFolder.empty()) return hostPath;
  const std::filesystem::path relative = path.lexically_relative(hostPathOf(startFolder));
  if (relative.empty() || *relative.begin() == "..") return hostPath;
  return textOfHostPath(relative);
}

}  // namespace zovida
