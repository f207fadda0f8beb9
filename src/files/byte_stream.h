// ByteStream: an open file read from start to end in chunks. The control-file reader and the
// CONFIG.CTL reader both stand on it; the POSIX and Win32 files and the in-memory double
// implement it. A read that fails is never taken for the end of the file: it throws ReadError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace zovida {

// A read of an open file failed; what() gives the system's words for the cause.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // Reads up to size bytes into buffer; returns the number read, 0 at the end of the file.
  // Throws ReadError when the read fails.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
  // The file's length in bytes when it was opened.
  virtual std::uint64_t length() const = 0;
};

}  // namespace zovida
