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

bool ControlFileReader::fill() {
  if (position_ < end_) return true;
  if (exhausted_) return false;
  position_ = 0;
  end_ = stream_->read(buffer_.data(), buffer_.size());
  if (end_ == 0) exhausted_ = true;
  return end_ > 0;
}

bool ControlFileReader::atEnd() { return !fill() || buffer_[position_] == kCtrlZ; }

void ControlFileReader::readLine(std::string& line) {
  line.clear();
  while (fill()) {
    const char* start = buffer_.data() + position_;
    const std::size_t available = end_ - position_;
    // Copy the run of ordinary bytes at once; stop at the first CR or Ctrl-Z.
    const void* cr = std::memchr(start, kCr, available);
    std::size_t run =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - start) : available;
    if (const void* ctrlZ = std::memchr(start, kCtrlZ, run)) {
      run = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - start);
    }
    line.append(start, run);
    position_ += run;
    if (run == available) continue;
    if (start[run] == kCtrlZ) return;  // not consumed: the end-of-file test sees it
    ++position_;                       // the CR
    if (fill() && buffer_[position_] == kLf) ++position_;
    return;
  }
}

}  // namespace zovida
