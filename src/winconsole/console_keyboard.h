// ConsoleKeyboard: keys from the console's input, unechoed, decoded by keysOf(). A watcher
// thread waits on the input, as Windows wakes a waiter, and raises a flag when something
// arrives; a poll reads the console only when the flag is up, so polling between lines costs
// one load of it while nothing waits (a look at the console costs a round trip to the console
// host, and under wine a large one). A read takes every record waiting, so keys typed ahead are
// all seen at once and taken by the next polls, in order.
// wait() sleeps on the console's input. A change of the window's size redraws the screen: the
// console tells of some (a size event), the others a look at the window every 200 ms finds.
// Ctrl+C and Ctrl+Break never arrive here: main's control handler sets the break flag; a wait
// gives up within those 200 ms once it is set, so the console ends the run at once, as on POSIX
// hosts.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <thread>

#include "keys/keyboard.h"
#include "winconsole/console_session.h"

namespace zovida {

class ConsoleKeyboard : public Keyboard {
 public:
  // REQUIRES: session.input() is not nullptr.
  explicit ConsoleKeyboard(ConsoleSession& session);
  ~ConsoleKeyboard() override;
  ConsoleKeyboard(const ConsoleKeyboard&) = delete;
  ConsoleKeyboard& operator=(const ConsoleKeyboard&) = delete;

  std::optional<Key> poll() override;
  std::optional<Key> wait() override;

 private:
  // Decodes the input records waiting, without waiting.
  void readWaiting();
  std::optional<Key> take();
  // The watcher thread: raises arrived_ when input waits, then waits until it has been read;
  // if a wait fails, it raises arrived_ for good.
  void watch();

  static constexpr DWORD kWindowCheckMs = 200;

  ConsoleSession& session_;
  std::deque<Key> keys_;
  std::atomic<bool> arrived_{false};
  std::atomic<bool> watching_{false};  // the watcher raises arrived_; else every poll looks
  HANDLE read_;  // auto-reset: what arrived has been read, the watcher may wait again
  HANDLE stop_;  // manual-reset: the keyboard is going
  std::thread watcher_;
};

}  // namespace zovida
