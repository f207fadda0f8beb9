// ConsoleKeyboard: keys from the console's input, unechoed, decoded by keysOf(). poll() reads the
// clock every 16 polls and looks at the console at most once a millisecond (at once again after
// taking a key), so polling between lines costs next to nothing; keys wait meanwhile, in order.
// A look waits on the input with a zero timeout, as Windows wakes a waiter, and takes every
// record waiting, so keys typed ahead are all seen at the first look.
// wait() sleeps on the console's input. A change of the window's size redraws the screen: the
// console tells of some (a size event), the others a look at the window every 200 ms finds.
// Ctrl+C and Ctrl+Break never arrive here: main's control handler sets the break flag; a wait
// gives up within those 200 ms once it is set, so the console ends the run at once, as on POSIX
// hosts.
#pragma once

#include <deque>

#include "base/pacer.h"
#include "keys/keyboard.h"
#include "winconsole/console_session.h"

namespace zovida {

class ConsoleKeyboard : public Keyboard {
 public:
  // REQUIRES: session.input() is not nullptr.
  explicit ConsoleKeyboard(ConsoleSession& session) : session_(session) {}

  std::optional<Key> poll() override;
  std::optional<Key> wait() override;

 private:
  // Decodes the input records waiting, without waiting.
  void readWaiting();
  std::optional<Key> take();

  static constexpr auto kPollInterval = std::chrono::milliseconds(1);
  static constexpr int kPollsPerClockRead = 16;
  static constexpr DWORD kWindowCheckMs = 200;

  ConsoleSession& session_;
  Pacer pacer_{kPollInterval, kPollsPerClockRead};
  std::deque<Key> keys_;
};

}  // namespace zovida
