// Test support: a stream that hands out its bytes a few at a time, so lines and CR LF pairs
// straddle reads.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "files/byte_stream.h"

namespace zovida::harness {

class TrickleStream : public ByteStream {
 public:
  TrickleStream(std::string_view bytes, std::size_t step) : bytes_(bytes), step_(step) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, step_, bytes_.size() - position_});
    bytes_.copy(buffer, count, position_);
    position_ += count;
    return count;
  }
  std::uint64_t length() const override { return bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t step_;
  std::size_t position_ = 0;
};

}  // namespace zovida::harness
