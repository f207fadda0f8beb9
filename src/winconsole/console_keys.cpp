#include "winconsole/console_keys.h"

#include <algorithm>

#include "base/code_page_437.h"
#include "keys/pc_keys.h"

namespace zovida {
namespace {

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

// The PC key of a cursor, editing or function key (of the keypad with Num Lock off too).
std::optional<PcKey> pcKeyOf(WORD virtualKey) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return functionKey(virtualKey - VK_F1 + 1);
  switch (virtualKey) {
    case VK_HOME: return PcKey::kHome;
    case VK_UP: return PcKey::kUp;
    case VK_PRIOR: return PcKey::kPageUp;
    case VK_LEFT: return PcKey::kLeft;
    case VK_CLEAR: return PcKey::kCenter;
    case VK_RIGHT: return PcKey::kRight;
    case VK_END: return PcKey::kEnd;
    case VK_DOWN: return PcKey::kDown;
    case VK_NEXT: return PcKey::kPageDown;
    case VK_INSERT: return PcKey::kInsert;
    case VK_DELETE: return PcKey::kDelete;
    default: return std::nullopt;
  }
}

// AltGr, as a layout uses it for characters, reaches programs as Right Alt with Left Ctrl.
Modifiers modifiersOf(const KEY_EVENT_RECORD& event) {
  const DWORD state = event.dwControlKeyState;
  const bool altGr = event.uChar.UnicodeChar != 0 && (state & RIGHT_ALT_PRESSED) != 0 &&
                     (state & LEFT_CTRL_PRESSED) != 0;
  if (altGr) return Modifiers{(state & SHIFT_PRESSED) != 0, false, false};
  return Modifiers{(state & SHIFT_PRESSED) != 0,
                   (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0,
                   (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0};
}

// A key of the numeric keypad pressed with Alt held types a digit of a character code (Alt+0233
// is é), which comes with the release of Alt: the key itself is no key.
bool composesACharacter(const KEY_EVENT_RECORD& event) {
  if (!modifiersOf(event).alt || (event.dwControlKeyState & ENHANCED_KEY) != 0) return false;
  if (event.wVirtualKeyCode >= VK_NUMPAD0 && event.wVirtualKeyCode <= VK_NUMPAD9) return true;
  return pcKeyOf(event.wVirtualKeyCode).has_value() &&
         !(event.wVirtualKeyCode >= VK_F1 && event.wVirtualKeyCode <= VK_F12);
}

std::optional<Key> keyOf(const KEY_EVENT_RECORD& event) {
  if (composesACharacter(event)) return std::nullopt;
  const Modifiers held = modifiersOf(event);
  if (const std::optional<PcKey> key = pcKeyOf(event.wVirtualKeyCode)) return pcKey(*key, held);
  const auto character = static_cast<char16_t>(event.uChar.UnicodeChar);
  if (character == u'\t' && !held.alt) {
    if (held.ctrl) return Key::scan(kScanCtrlTab);
    if (held.shift) return Key::scan(kScanShiftTab);
  }
  if (held.alt && character != 0 && character < 0x80) {
    if (const std::optional<Key> key = altKey(static_cast<unsigned char>(character))) return key;
  }
  // Some consoles (wine's in a terminal) give ESC as its key alone, with no character.
  if (character == 0 && event.wVirtualKeyCode == VK_ESCAPE && !held.alt) {
    return Key::plain(kEscape);
  }
  if (character != 0) {
    unsigned char byte;
    if (!codePage437Byte(character, byte)) return std::nullopt;
    return Key::plain(byte);
  }
  if (isModifierOrLock(event.wVirtualKeyCode)) return std::nullopt;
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
