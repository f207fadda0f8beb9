// MemoryKeyboard: keys held in memory. Typed-ahead keys wait from the start and any poll may take
// them; prompt keys arrive only when the program waits for a key. When both are used up, a wait
// reports that no key can ever come. Headless mode feeds standard input here as typed-ahead keys.
#pragma once

#include <deque>
#include <string_view>

#include "keys/keyboard.h"

namespace zovida {

class MemoryKeyboard : public Keyboard {
 public:
  // Each byte is a key; byte 0 and the byte after it form one extended key.
  explicit MemoryKeyboard(std::string_view typedAhead = {}, std::string_view promptKeys = {});

  std::optional<Key> poll() override;
  std::optional<Key> wait() override;
  bool keyWasWaiting() const override { return keyWasWaiting_; }

 private:
  std::deque<Key> typedAhead_;
  std::deque<Key> promptKeys_;
  bool keyWasWaiting_ = false;
};

}  // namespace zovida
