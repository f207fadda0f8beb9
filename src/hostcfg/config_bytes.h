// ConfigByteReader: CONFIG.CTL read by byte counts, with the file's length. A read near the end
// returns the bytes that are left (possibly none), as the record loop expects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/byte_stream.h"

namespace zovida {

class ConfigByteReader {
 public:
  explicit ConfigByteReader(std::unique_ptr<ByteStream> stream) : stream_(std::move(stream)) {}

  std::uint64_t length() const { return stream_->length(); }
  // Reads up to count bytes into bytes (replacing its contents); fewer only at the end.
  void read(std::size_t count, std::string& bytes);

 private:
  std::unique_ptr<ByteStream> stream_;
};

}  // namespace zovida
