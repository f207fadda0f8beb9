// How the bytes a terminal sends become PC keys, one key per keystroke:
// - a byte is a plain key (DEL, the Backspace of most terminals, is 8; NUL is Ctrl+@); in a UTF-8
//   locale a character of several bytes is one key, its code-page-437 byte or, when it has none,
//   the unknown key; there a byte that begins no well-formed character (base/utf8.h: an overlong
//   form, a surrogate, a value past U+10FFFF, a character cut short) is the unknown key alone,
//   and the bytes after it are keys again;
// - an escape sequence (CSI or SS3, the xterm modifier parameter included, and the Linux
//   console's and rxvt's forms) is the extended key of its cursor, editing or function key with
//   its modifiers (keys/pc_keys.h), or the character key it names (xterm's modifyOtherKeys and
//   the "CSI u" form);
// - ESC followed by a byte that starts no sequence is Alt with that key; ESC followed by a whole
//   sequence is Alt with that sequence's key; ESC ESC with nothing after it is Alt+ESC, as the
//   terminals that send Alt as ESC send it;
// - ESC with nothing after it, once the ESC delay has passed, is ESC; an escape sequence that is
//   not known, cut short or malformed is one key, the unknown key (kScanUnknown).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "keys/keyboard.h"

namespace zovida {

struct DecodedKey {
  Key key;
  std::size_t length;  // the bytes of input the key took
  // A character key the terminal reported as a sequence (modifyOtherKeys, "CSI u"): the terminal
  // did not give the character its own meaning, such as Ctrl+C's signal.
  bool reportedCharacter = false;
};

// Returns the first key of input, which is not empty. When input holds only the start of an
// escape sequence or character that more bytes may still complete, returns nullopt unless
// complete says that no more bytes came within the ESC delay; with complete true a key is always
// returned.
std::optional<DecodedKey> decodeKey(std::string_view input, bool complete, bool utf8);

}  // namespace zovida
