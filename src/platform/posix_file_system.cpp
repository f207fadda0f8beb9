#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text.h"

namespace zovida {
namespace {

class FdStream : public ByteStream {
 public:
  FdStream(int fd, std::uint64_t length) : fd_(fd), length_(length) {}
  ~FdStream() override { ::close(fd_); }
  std::size_t read(char* buffer, std::size_t size) override {
    while (true) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return 0;
    }
  }
  std::uint64_t length() const override { return length_; }

 private:
  int fd_;
  std::uint64_t length_;
};

}  // namespace

SearchResult PosixFileSystem::search(std::string_view name, LookupKind kind) const {
  const std::string wanted = upperCase(name);
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return {};
  SearchResult result;
  while (dirent* entry = ::readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName.empty() || entryName[0] == '.' || upperCase(entryName) != wanted) continue;
    struct stat info;
    if (::stat(entryName.c_str(), &info) != 0) continue;
    const bool accepted = S_ISREG(info.st_mode) ||
                          (S_ISDIR(info.st_mode) && kind == LookupKind::kDirectoriesIncluded);
    if (!accepted) continue;
    result = SearchResult{true, entryName, entryName};
    break;
  }
  ::closedir(dir);
  return result;
}

std::unique_ptr<ByteStream> PosixFileSystem::open(const std::string& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdStream>(fd, static_cast<std::uint64_t>(info.st_size));
}

}  // namespace zovida
