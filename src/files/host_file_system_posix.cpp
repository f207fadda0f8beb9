#include "files/host_file_system.h"
#include "files/file_system_posix.h"

namespace zovida {

std::unique_ptr<FileSystem> hostFileSystem(const std::map<char, std::string>& underneath,
                                           NameView view) {
  return std::make_unique<PosixFileSystem>(PosixFileSystem::fromEnvironment(underneath, view));
}

}  // namespace zovida
