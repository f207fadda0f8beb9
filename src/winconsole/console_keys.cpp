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

// A key of the numeric keypad pressed with Alt held types a digit of a character code (Alt+0233
// is é), which comes with the release of Alt: the key itself is no key.
bool composesACharacter(const KEY_EVENT_RECORD& event) {
  if ((event.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) == 0 ||
      (event.dwControlKeyState & ENHANCED_KEY) != 0) {
    return false;
  }
  switch (event.wVirtualKeyCode) {
    case VK_INSERT: case VK_END: case VK_DOWN: case VK_NEXT: case VK_LEFT: case VK_CLEAR:
    case VK_RIGHT: case VK_HOME: case VK_UP: case VK_PRIOR:
      return true;
    default:
      return event.wVirtualKeyCode >= VK_NUMPAD0 && event.wVirtualKeyCode <= VK_NUMPAD9;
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
  if (isModifierOrLock(event.wVirtualKeyCode) || composesACharacter(event)) return std::nullopt;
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
