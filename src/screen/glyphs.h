// The one glyph table: how each code-page-437 byte is shown, as UTF-8. Control codes show as
// their classic glyphs (0x00 as a blank, 0x01-0x1F as the PC symbols, 0x7F as a house), 0xFF as
// a no-break space, so no byte of a control file ever reaches a terminal as a control code.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

// Returns the UTF-8 encoding of the glyph of byte.
std::string_view glyphUtf8(unsigned char byte);

// Returns the Unicode code point of the glyph of byte.
char32_t glyphCodePoint(unsigned char byte);

// Returns bytes shown as glyphs, as UTF-8.
std::string toUtf8(std::string_view bytes);
// Appends bytes shown as glyphs, as UTF-8, to out: the same text as toUtf8, without a new string.
void appendUtf8(std::string_view bytes, std::string& out);

// The room writeUtf8 needs for count bytes: the longest glyph takes 3, and each glyph is copied
// as 4 bytes.
constexpr std::size_t utf8Room(std::size_t count) { return 3 * count + 1; }
// Writes bytes shown as glyphs, as UTF-8, at target, which has utf8Room(bytes.size()) bytes;
// returns the end of what it wrote.
char* writeUtf8(std::string_view bytes, char* target);

}  // namespace zovida
