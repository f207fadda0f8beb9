// Code page 437 itself, as the Windows API knows it: bytes 0x00-0x7F are ASCII (control codes
// included), 0x80-0xFF the PC's letters, box drawing and symbols. Names on a Windows host are
// converted with this fixed table, never with the machine's own OEM or ANSI code page, so a name
// holds the same bytes on every machine. (What the screen shows for a control code is the glyph
// table's business, screen/glyphs.h.)
#pragma once

#include <string>
#include <string_view>

namespace zovida {

// Returns the UTF-16 code unit of byte (every character of the code page is in the BMP).
char16_t codePage437Char(unsigned char byte);

// Returns the byte of character c; false when the code page has no such character.
bool codePage437Byte(char32_t c, unsigned char& byte);

// Returns bytes as UTF-16.
std::u16string codePage437ToUtf16(std::string_view bytes);

// Returns text as bytes of the code page; each character it lacks (a surrogate pair counts as
// one) becomes kNotInCodePage437.
std::string utf16ToCodePage437(std::u16string_view text);

inline constexpr char kNotInCodePage437 = '?';

// Returns true iff bytes are valid UTF-8 holding at least one character beyond ASCII, each of
// which the code page has; then sets bytes437 to the same text in the code page. (A control file
// saved by an editor in UTF-8 holds such bytes where the host's names hold code page 437.)
bool codePage437FromUtf8(std::string_view bytes, std::string& bytes437);

}  // namespace zovida
