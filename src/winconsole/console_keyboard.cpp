#include "winconsole/console_keyboard.h"

#include <array>

#include "base/ending_request.h"
#include "winconsole/console_keys.h"

namespace zovida {

std::optional<Key> ConsoleKeyboard::take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  pacer_.makeDue();
  return key;
}

void ConsoleKeyboard::readWaiting() {
  std::array<INPUT_RECORD, 64> records;
  DWORD waiting = 0;
  // The wait, not the count, is what the console answers truly: under some consoles the count
  // stays 0 until the input has been waited on, and the keys would never be seen between lines.
  while (WaitForSingleObject(session_.input(), 0) == WAIT_OBJECT_0 &&
         GetNumberOfConsoleInputEvents(session_.input(), &waiting) && waiting > 0) {
    DWORD got = 0;
    if (!ReadConsoleInputW(session_.input(), records.data(), static_cast<DWORD>(records.size()),
                           &got) ||
        got == 0) {
      return;
    }
    for (DWORD i = 0; i < got; ++i) {
      if (records[i].EventType == KEY_EVENT) {
        for (const Key& key : keysOf(records[i].Event.KeyEvent)) keys_.push_back(key);
      } else if (records[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
        session_.followWindow();
      }
    }
  }
}

std::optional<Key> ConsoleKeyboard::poll() {
  if (keys_.empty() && pacer_.due()) readWaiting();
  return take();
}

std::optional<Key> ConsoleKeyboard::wait() {
  while (keys_.empty()) {
    if (endingRequested()) return std::nullopt;
    const DWORD waited = WaitForSingleObject(session_.input(), kWindowCheckMs);
    if (waited == WAIT_TIMEOUT) {
      session_.followWindow();
    } else if (waited == WAIT_OBJECT_0) {
      readWaiting();
    } else {
      return std::nullopt;
    }
  }
  return take();
}

}  // namespace zovida
