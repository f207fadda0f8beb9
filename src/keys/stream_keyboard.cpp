#include "keys/stream_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "base/ending_request.h"
#include "base/ending_signals.h"

namespace zovida {

bool StreamKeyboard::awaitInput() {
  for (int timeout = 0;; timeout = -1) {
    if (endingRequested()) return false;
    const int wake = EndingSignals::wakeFd();
    pollfd waits[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
    const int ready = ::poll(waits, wake >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR) return true;  // the read tells what is wrong
    if (ready > 0 && waits[0].revents != 0) return true;
    if (waits[1].revents != 0) EndingSignals::drainWake();
    if (beforeWaiting_) beforeWaiting_();
  }
}

bool StreamKeyboard::nextByte(unsigned char& byte) {
  while (position_ == end_) {
    if (ended_) return false;
    if (!awaitInput()) return false;
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      ended_ = true;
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
