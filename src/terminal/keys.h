// How terminal input becomes keys of the PC keyboard: a plain key is its byte (Enter 13,
// Backspace 8, Tab 9); cursor, function and editing keys become one extended key with the IBM PC
// scan code (F1 59 to F10 68, F11 133, F12 134, Up 72, Down 80, Left 75, Right 77, Home 71,
// End 79, PgUp 73, PgDn 81, Ins 82, Del 83, Shift+Tab 15). Modifiers on a cursor key are dropped.
// Input that is no key (a resize, an unknown code) gives nullopt and is discarded.
#pragma once

#include <optional>
#include <string_view>

#include "keys/keyboard.h"

namespace zovida {

// Returns the key of a code from ncurses' wgetch with keypad on: a byte or a KEY_* code.
std::optional<Key> keyFromCurses(int code);

// Returns the key of a terminfo key capability name that ncurses reports for keys it knows only
// by name (for example "kUP5", Ctrl+Up).
std::optional<Key> keyFromCapabilityName(std::string_view name);

// Returns the key of an escape sequence that ncurses did not decode, given without its ESC:
// a CSI sequence ("[1;5A", "[3~") or an SS3 one ("OP").
std::optional<Key> keyFromEscapeSequence(std::string_view afterEscape);

}  // namespace zovida
