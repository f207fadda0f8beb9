#include "keys/memory_keyboard.h"

namespace zovida {
namespace {

std::deque<Key> parseKeys(std::string_view bytes) {
  std::deque<Key> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0 && i + 1 < bytes.size()) {
      keys.push_back(Key::scan(static_cast<unsigned char>(bytes[++i])));
    } else {
      keys.push_back(Key::plain(byte));
    }
  }
  return keys;
}

std::optional<Key> take(std::deque<Key>& keys) {
  if (keys.empty()) return std::nullopt;
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace

MemoryKeyboard::MemoryKeyboard(std::string_view typedAhead, std::string_view promptKeys)
    : typedAhead_(parseKeys(typedAhead)), promptKeys_(parseKeys(promptKeys)) {}

std::optional<Key> MemoryKeyboard::poll() { return take(typedAhead_); }

std::optional<Key> MemoryKeyboard::wait() {
  auto key = take(typedAhead_);
  keyWasWaiting_ = key.has_value();
  return key ? key : take(promptKeys_);
}

}  // namespace zovida
