// ByteStream: an open file read from start to end in chunks. The control-file reader and the
// CONFIG.CTL reader both stand on it; the POSIX file and the in-memory double implement it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zovida {

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // Reads up to size bytes into buffer; returns the number read, 0 at the end of the file.
  // A read error counts as the end of the file.
  virtual std::size_t read(char* buffer, std::size_t size) = 0;
  // The file's length in bytes when it was opened.
  virtual std::uint64_t length() const = 0;
};

}  // namespace zovida
