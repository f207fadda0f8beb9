#include "base/wide_text.h"
#include "files/host_file_system.h"
#include "files/file_system_win32.h"

namespace zovida {

std::unique_ptr<FileSystem> hostFileSystem(const std::map<char, std::string>& underneath,
                                           NameView view) {
  Win32FileSystem::DriveFolders folders;
  for (const auto& [letter, folder] : underneath) folders[letter] = wideFromUtf8(folder);
  return std::make_unique<Win32FileSystem>(Win32FileSystem::fromEnvironment(folders, view));
}

}  // namespace zovida
