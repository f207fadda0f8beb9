// The IBM PC keyboard's extended codes (the scan code that follows byte 0): the one table that
// every front end uses to turn its platform's keys into PC keys. A cursor, editing or function
// key has a code for each of its plain, Shift, Ctrl and Alt forms; when several modifiers are held
// Alt wins over Ctrl and Ctrl over Shift, as the PC gives one code per keystroke. Alt with a
// letter, digit or punctuation key gives that key's own scan code (Alt+Q 16 ... Alt+M 50,
// Alt+1 120 ... Alt+0 129), whatever Shift does to the character.
#pragma once

#include <optional>

#include "keys/keyboard.h"

namespace zovida {

// The keys that have extended codes of their own.
enum class PcKey : unsigned char {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kHome,
  kUp,
  kPageUp,
  kLeft,
  kCenter,  // keypad 5 with Num Lock off
  kRight,
  kEnd,
  kDown,
  kPageDown,
  kInsert,
  kDelete,
};

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Returns F1 to F12 for n from 1 to 12.
PcKey functionKey(int n);

// Returns the extended key of key with the modifiers held.
Key pcKey(PcKey key, Modifiers modifiers = {});

// Returns the extended key of Alt with the key that types the ASCII character (a letter in
// either case, a digit, punctuation of the US layout shifted or not, Tab, Enter, Backspace,
// ESC); nullopt when the PC has no Alt code for it. Alt+Space is a plain blank, as on the PC.
std::optional<Key> altKey(unsigned char ascii);

inline constexpr unsigned char kScanEscape = 1;  // Alt+ESC
inline constexpr unsigned char kScanCtrlAt = 3;  // Ctrl+@ (Ctrl+2, Ctrl+Space): NUL
inline constexpr unsigned char kScanShiftTab = 15;
inline constexpr unsigned char kScanCtrlTab = 148;
// Not a PC code: a key that the front end received but cannot name (an escape sequence it does
// not know). It is one extended key like any other, so it is never lost or taken for ESC.
inline constexpr unsigned char kScanUnknown = 255;

}  // namespace zovida
