#include "run/control_file_reader.h"

#include <utility>

namespace zovida {
namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr std::size_t kLoneLfBlock = 64;

// REQUIRES: block[-1] to block[63] are readable. Whether an LF among the 64 bytes at block does
// not follow a CR. With no branch per byte, the compiler tests many bytes at once.
bool blockHoldsLoneLf(const char* block, char cr, char lf) {
  const char* const before = block - 1;  // before[i] is the byte before block[i]
  unsigned char found = 0;
  for (std::size_t i = 0; i < kLoneLfBlock; ++i) {
    found |= static_cast<unsigned char>((block[i] == lf) & (before[i] != cr));
  }
  return found != 0;
}

}  // namespace

ControlFileReader::ControlFileReader(std::unique_ptr<ByteStream> stream)
    : stream_(std::move(stream)), buffer_(new char[kChunk + kPadding]), capacity_(kChunk) {}

void ControlFileReader::grow() {
  // By half again and left uninitialised: a line longer than the buffer costs its length and at
  // most half as much again, and only the bytes read are ever touched.
  const std::size_t larger = capacity_ + capacity_ / 2;
  std::unique_ptr<char[]> grown(new char[larger + kPadding]);
  std::memcpy(grown.get(), buffer_.get(), end_);
  buffer_ = std::move(grown);
  capacity_ = larger;
}

std::size_t ControlFileReader::tabFrom(std::size_t from) const {
  const void* tab = std::memchr(buffer_.get() + from, kTab, end_ - from);
  return tab ? static_cast<std::size_t>(static_cast<const char*>(tab) - buffer_.get()) : end_;
}

std::size_t ControlFileReader::loneLfFrom(std::size_t from) const {
  const char* const bytes = buffer_.get();
  // The first byte of the buffer has no byte before it that is still known; it begins a line.
  if (from == 0 && end_ > 0) {
    if (bytes[0] == kLf) return 0;
    from = 1;
  }
  // Most files hold no such LF: whole blocks are tested, and only the block that holds one is
  // searched byte by byte.
  while (end_ - from >= kLoneLfBlock && !blockHoldsLoneLf(bytes + from, kCr, kLf)) {
    from += kLoneLfBlock;
  }
  for (; from < end_; ++from) {
    if (bytes[from] == kLf && bytes[from - 1] != kCr) return from;
  }
  return end_;
}

bool ControlFileReader::refill() {
  if (exhausted_) return false;
  const std::size_t kept = end_ - lineStart_;
  if (lineStart_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + lineStart_, kept);
    position_ -= lineStart_;
    nextCr_ -= lineStart_;
    nextTab_ -= lineStart_;
    nextLoneLf_ -= lineStart_;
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
  const std::size_t before = end_;
  char* const chunk = buffer_.get() + end_;
  if (const void* ctrlZ = std::memchr(chunk, kCtrlZ, got)) {
    end_ += static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - chunk);
    exhausted_ = true;
  } else {
    end_ += got;
  }
  buffer_[end_] = kCr;  // the CR behind the bytes, which every search for one stops at
  // The searches for a CR and a TAB go on in these bytes, unless one is known before them.
  if (nextCr_ == before) nextCr_ = crFrom(before);
  if (nextTab_ == before) nextTab_ = tabFrom(before);
  if (nextLoneLf_ == before) nextLoneLf_ = loneLfFrom(before);
  return end_ > before;
}

std::string_view ControlFileReader::readLineAcrossChunks() {
  lineStart_ = position_;
  while (nextCr_ == end_) {
    if (!refill()) {
      lineLength_ = end_ - lineStart_;
      position_ = end_;
      return handOut();
    }
  }
  lineLength_ = nextCr_ - lineStart_;
  position_ = nextCr_ + 1;
  if (position_ < end_ || refill()) {
    if (buffer_[position_] == kLf) ++position_;
    nextCr_ = crFrom(position_);
    if (position_ == end_) readAhead();
  }
  return handOut();
}

void ControlFileReader::readAhead() {
  try {
    refill();
  } catch (...) {
    pending_ = std::current_exception();
  }
}

bool ControlFileReader::readOnAtEnd() {
  if (pending_) std::rethrow_exception(std::exchange(pending_, nullptr));
  return refill();
}

}  // namespace zovida
