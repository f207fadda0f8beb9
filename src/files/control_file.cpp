#include "files/control_file.h"

#include <cstring>

namespace zovida {
namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr char kCr = 13;
constexpr char kLf = 10;
}  // namespace

ControlFileReader::ControlFileReader(std::unique_ptr<ByteStream> stream)
    : stream_(std::move(stream)), buffer_(kChunk) {}

bool ControlFileReader::refill() {
  if (exhausted_) return false;
  const std::size_t kept = end_ - lineStart_;
  if (lineStart_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + lineStart_, kept);
    position_ -= lineStart_;
    lineStart_ = 0;
    end_ = kept;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  const std::size_t got = stream_->read(buffer_.data() + end_, buffer_.size() - end_);
  if (got == 0) {
    exhausted_ = true;
    return false;
  }
  // The one search for a Ctrl-Z in these bytes: the file ends there, and nothing after it is read.
  char* const chunk = buffer_.data() + end_;
  if (const void* ctrlZ = std::memchr(chunk, kCtrlZ, got)) {
    end_ += static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - chunk);
    exhausted_ = true;
    return end_ > kept;
  }
  end_ += got;
  return true;
}

bool ControlFileReader::atEnd() { return position_ == end_ && !refill(); }

std::span<char> ControlFileReader::readLine() {
  lineStart_ = position_;
  lineLength_ = 0;
  std::size_t scanned = position_;  // bytes of the line searched for a CR so far
  while (true) {
    if (const void* cr = std::memchr(buffer_.data() + scanned, kCr, end_ - scanned)) {
      lineLength_ =
          static_cast<std::size_t>(static_cast<const char*>(cr) - buffer_.data()) - lineStart_;
      position_ = lineStart_ + lineLength_ + 1;
      if (position_ < end_ || refill()) {
        if (buffer_[position_] == kLf) ++position_;
      }
      return lastLine();
    }
    scanned = end_ - lineStart_;  // counted from the line's start, which refill() may move
    if (!refill()) {
      lineLength_ = end_ - lineStart_;
      position_ = end_;
      return lastLine();
    }
    scanned += lineStart_;
  }
}

}  // namespace zovida
