#include "winconsole/console_keyboard.h"

#include <array>
#include <system_error>

#include "base/ending_request.h"
#include "winconsole/console_keys.h"

namespace zovida {

ConsoleKeyboard::ConsoleKeyboard(ConsoleSession& session)
    : session_(session),
      read_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  // Without its events or its thread there is no watcher, and every poll looks at the console
  // instead.
  if (read_ != nullptr && stop_ != nullptr) {
    watching_ = true;
    try {
      watcher_ = std::thread([this] { watch(); });
      return;
    } catch (const std::system_error&) {
      watching_ = false;
    }
  }
  arrived_ = true;
}

ConsoleKeyboard::~ConsoleKeyboard() {
  if (watcher_.joinable()) {
    SetEvent(stop_);
    watcher_.join();
  }
  if (read_ != nullptr) CloseHandle(read_);
  if (stop_ != nullptr) CloseHandle(stop_);
}

void ConsoleKeyboard::watch() {
  const HANDLE inputOrStop[] = {session_.input(), stop_};
  const HANDLE readOrStop[] = {read_, stop_};
  DWORD waited;
  while ((waited = WaitForMultipleObjects(2, inputOrStop, FALSE, INFINITE)) == WAIT_OBJECT_0) {
    arrived_.store(true, std::memory_order_release);
    waited = WaitForMultipleObjects(2, readOrStop, FALSE, INFINITE);
    if (waited != WAIT_OBJECT_0) break;
  }
  if (waited == WAIT_OBJECT_0 + 1) return;  // stopped
  // A wait that failed: from now on every poll looks at the console.
  watching_.store(false, std::memory_order_relaxed);
  arrived_.store(true, std::memory_order_release);
}

std::optional<Key> ConsoleKeyboard::take() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void ConsoleKeyboard::readWaiting() {
  std::array<INPUT_RECORD, 64> records;
  DWORD waiting = 0;
  // The wait, not the count, is what the console answers truly: under some consoles the count
  // stays 0 until the input has been waited on.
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
  if (keys_.empty() && arrived_.load(std::memory_order_acquire)) {
    const bool watched = watching_.load(std::memory_order_relaxed);
    if (watched) arrived_.store(false, std::memory_order_relaxed);
    readWaiting();
    if (watched) SetEvent(read_);
  }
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
