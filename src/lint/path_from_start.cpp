#include "lint/path_from_start.h"

#include <exception>
#include <filesystem>

namespace zovida {

std::string pathFromStart(const std::string& hostPath, const std::string& startFolder) {
  try {
    const std::filesystem::path path(hostPath);
    if (!path.is_absolute() || startFolder.empty()) return hostPath;
    const std::filesystem::path relative = path.lexically_relative(startFolder);
    if (relative.empty() || *relative.begin() == "..") return hostPath;
    return relative.string();
  } catch (const std::exception&) {  // a name the narrow encoding cannot hold (Windows)
    return hostPath;
  }
}

}  // namespace zovida
