#include "files/host_file_system.h"
#include "files/win32_file_system.h"

namespace zovida {

std::unique_ptr<FileSystem> hostFileSystem() {
  return std::make_unique<Win32FileSystem>(Win32FileSystem::fromEnvironment());
}

}  // namespace zovida
