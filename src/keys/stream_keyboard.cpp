#include "keys/stream_keyboard.h"

#include <unistd.h>

#include <cerrno>

namespace zovida {

bool StreamKeyboard::nextByte(unsigned char& byte) {
  while (position_ == end_) {
    if (pollsEnded()) return false;
    if (!awaitInput()) return false;
    // The buffer's size fits the count of every host's read() (an unsigned int on Windows).
    const auto got = ::read(fd_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      endPolls();  // with every byte read taken
      return false;
    }
    position_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  byte = buffer_[position_++];
  return true;
}

std::optional<Key> StreamKeyboard::next() {
  unsigned char byte;
  if (!nextByte(byte)) return std::nullopt;
  if (byte != 0) return Key::plain(byte);
  unsigned char scan;
  return nextByte(scan) ? Key::scan(scan) : Key::plain(0);
}

}  // namespace zovida
