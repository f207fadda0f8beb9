#include "files/control_file.h"

#include <cstring>

namespace zovida {
namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr char kCr = 13;
constexpr char kLf = 10;
}  // namespace

ControlFileReader::ControlFileReader(std::unique_ptr<ByteStream> stream)
    : stream_(std::move(stream)), buffer_(new char[kChunk]), capacity_(kChunk) {}

void ControlFileReader::grow() {
  // By half again and left uninitialised: a line longer than the buffer costs its length and at
  // most half as much again, and only the bytes read are ever touched.
  const std::size_t larger = capacity_ + capacity_ / 2;
  std::unique_ptr<char[]> grown(new char[larger]);
  std::memcpy(grown.get(), buffer_.get(), end_);
  buffer_ = std::move(grown);
  capacity_ = larger;
}

bool ControlFileReader::refill() {
  if (exhausted_) return false;
  const std::size_t kept = end_ - lineStart_;
  if (lineStart_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + lineStart_, kept);
    position_ -= lineStart_;
    lineStart_ = 0;
    end_ = kept;
  }
  if (end_ == capacity_) grow();
  const std::size_t got = stream_->read(buffer_.get() + end_, capacity_ - end_);
  if (got == 0) {
    exhausted_ = true;
    return false;
  }
  // The one search for a Ctrl-Z in these bytes: the file ends there, and nothing after it is read.
  char* const chunk = buffer_.get() + end_;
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
    if (const void* cr = std::memchr(buffer_.get() + scanned, kCr, end_ - scanned)) {
      lineLength_ =
          static_cast<std::size_t>(static_cast<const char*>(cr) - buffer_.get()) - lineStart_;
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
