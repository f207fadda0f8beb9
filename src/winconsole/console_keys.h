// How a key event of the Windows console becomes keys of the PC keyboard. The console gives the
// key's scan code with it, so no table is needed: a key with a character is that character's
// byte in code page 437 (Enter 13, Backspace 8, Tab 9, Ctrl+A 1); a key without one (cursor,
// function and editing keys) is byte 0 and its scan code, as the PC's BIOS gives it (Up 72,
// F1 59), with F11 133 and F12 134, whose BIOS codes differ from their scan codes, and Shift+Tab
// the extended key 15. Modifiers on such a key are dropped, as on POSIX hosts. A held key gives
// one key per repeat. Key releases, the modifier keys themselves, keypad keys pressed with Alt
// (the digits of a character code, whose character comes with Alt's release) and characters
// that code page 437 lacks give no key; so does Ctrl+C, which arrives as a control event instead.
#pragma once

#include <windows.h>

#include <vector>

#include "keys/keyboard.h"

namespace zovida {

std::vector<Key> keysOf(const KEY_EVENT_RECORD& event);

}  // namespace zovida
