// How a key event of the Windows console becomes keys of the PC keyboard, with the codes of the
// one table (keys/pc_keys.h) that the terminal uses too. A cursor, editing or function key
// (Num Lock off, the keypad's too) is its extended code for the modifiers held (Up 72, Ctrl+Left
// 115, Shift+F1 84, F11 133); Alt with a key that types an ASCII character is that key's Alt
// code (Alt+A 30), Shift+Tab and Ctrl+Tab theirs; AltGr (Right Alt with Left Ctrl) types its
// character. Any other character is its byte in code page 437 (Enter 13, Ctrl+A 1); any other
// key without one is byte 0 and the scan code that comes with it. A held key gives one key per
// repeat. Key releases, the modifier keys themselves, keypad keys pressed with Alt (the digits
// of a character code, whose character comes with Alt's release) and characters that code page
// 437 lacks give no key; nor does Ctrl+C, which arrives as a control event instead.
#pragma once

#include <windows.h>

#include <vector>

#include "keys/keyboard.h"

namespace zovida {

std::vector<Key> keysOf(const KEY_EVENT_RECORD& event);

}  // namespace zovida
