#include "winconsole/console_keys.h"

#include <algorithm>

#include "base/code_page_437.h"

namespace zovida {
namespace {

constexpr unsigned char kF11 = 133;
constexpr unsigned char kF12 = 134;
constexpr unsigned char kShiftTab = 15;

bool isModifierOrLock(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_LSHIFT: case VK_RSHIFT:
    case VK_LCONTROL: case VK_RCONTROL: case VK_LMENU: case VK_RMENU: case VK_LWIN:
    case VK_RWIN: case VK_CAPITAL: case VK_NUMLOCK: case VK_SCROLL:
      return true;
    default:
      return false;
  }
}

std::optional<Key> keyOf(const KEY_EVENT_RECORD& event) {
  const auto character = static_cast<char16_t>(event.uChar.UnicodeChar);
  if (character == u'\t' && (event.dwControlKeyState & SHIFT_PRESSED) != 0) {
    return Key::scan(kShiftTab);
  }
  if (character != 0) {
    unsigned char byte;
    if (!codePage437Byte(character, byte)) return std::nullopt;
    return Key::plain(byte);
  }
  if (isModifierOrLock(event.wVirtualKeyCode)) return std::nullopt;
  if (event.wVirtualKeyCode == VK_F11) return Key::scan(kF11);
  if (event.wVirtualKeyCode == VK_F12) return Key::scan(kF12);
  if (event.wVirtualScanCode == 0 || event.wVirtualScanCode > 0xFF) return std::nullopt;
  return Key::scan(static_cast<unsigned char>(event.wVirtualScanCode));
}

}  // namespace

std::vector<Key> keysOf(const KEY_EVENT_RECORD& event) {
  // A character typed as Alt and digits on the keypad comes with the release of Alt.
  const bool composed = !event.bKeyDown && event.wVirtualKeyCode == VK_MENU &&
                        event.uChar.UnicodeChar != 0;
  if (!event.bKeyDown && !composed) return {};
  const std::optional<Key> key = keyOf(event);
  if (!key) return {};
  return std::vector<Key>(composed ? 1 : std::max<WORD>(event.wRepeatCount, 1), *key);
}

}  // namespace zovida
