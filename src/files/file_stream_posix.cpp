#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_stream.h"
#include "files/resource_shortage_posix.h"

namespace zovida {
namespace {

class PosixFileStream : public ByteStream {
 public:
  PosixFileStream(int descriptor, std::uint64_t length)
      : descriptor_(descriptor), length_(length) {}
  ~PosixFileStream() override { ::close(descriptor_); }
  PosixFileStream(const PosixFileStream&) = delete;
  PosixFileStream& operator=(const PosixFileStream&) = delete;

  std::size_t read(char* buffer, std::size_t size) override {
    std::size_t total = 0;
    while (total < size) {
      const ssize_t count = ::read(descriptor_, buffer + total, size - total);
      if (count > 0) {
        total += static_cast<std::size_t>(count);
      } else if (count == 0) {
        break;
      } else if (errno != EINTR) {
        throw ReadError(std::strerror(errno));
      }
    }
    return total;
  }

  std::uint64_t length() const override { return length_; }

 private:
  int descriptor_;
  std::uint64_t length_;
};

}  // namespace

std::unique_ptr<ByteStream> openRegularFile(const std::string& path) {
  // A NUL would cut the path short and open some other file.
  if (path.find('\0') != std::string::npos) return nullptr;
  // O_NONBLOCK keeps the open itself from waiting on a FIFO without a writer; the type check
  // then refuses it, and blocking reads are restored for the regular file.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) {
    throwIfResourceShortage();
    return nullptr;
  }
  struct stat status {};
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
      ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(descriptor);
    return nullptr;
  }
  return std::make_unique<PosixFileStream>(descriptor, static_cast<std::uint64_t>(status.st_size));
}

}  // namespace zovida
