// StreamKeyboard: keys read from a file descriptor (headless mode's standard input), each byte a
// key, byte 0 and the byte after it one extended key. Every key counts as typed ahead: a poll
// takes the next byte of the stream, reading (and if need be waiting for) more input, so the
// outcome never depends on how fast the keys arrive. At the end of the stream no key is waiting,
// and a wait reports that none can ever come. An endless stream (yes c) is read a chunk at a time.
// A wait for input stops when a request to end the run comes (EndingSignals wakes it); before
// it waits, and each time it is woken, it calls beforeWaiting, which can show the screen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "keys/keyboard.h"

namespace zovida {

class StreamKeyboard : public Keyboard {
 public:
  explicit StreamKeyboard(int fd, std::function<void()> beforeWaiting = {})
      : fd_(fd), beforeWaiting_(std::move(beforeWaiting)) {}

  std::optional<Key> poll() override { return next(); }
  std::optional<Key> wait() override {
    waitedForInput_ = false;
    return next();
  }
  bool keyWasWaiting() const override { return !waitedForInput_; }

 private:
  std::optional<Key> next();
  bool nextByte(unsigned char& byte);
  // Returns true once input (or its end) can be read; false when a request to end the run came.
  // Sets waitedForInput_ when it waited, or cannot tell.
  bool awaitInput();

  int fd_;
  std::function<void()> beforeWaiting_;
  std::array<unsigned char, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool waitedForInput_ = false;
};

}  // namespace zovida
