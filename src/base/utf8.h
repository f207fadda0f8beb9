// UTF-8 one character at a time, as editors and terminals write it: a character read from
// text, with the bytes it takes, or the start of one still arriving, and a character written.
// Only the shortest form of a character is well formed: no overlong form, no surrogate, nothing
// past U+10FFFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zovida {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t size = 1;  // bytes
};

// The character that starts at byte at of text. A byte that does not start the shortest
// well-formed sequence of a character is read as one character of its own, kReplacementChar.
// REQUIRES: at < text.size().
Utf8Char utf8CharAt(std::string_view text, std::size_t at);

// Returns true iff the bytes of text from at to its end begin a well-formed character without
// finishing it, so that more bytes could still make it whole (text read as it arrives).
// REQUIRES: at < text.size().
bool utf8CharCutShort(std::string_view text, std::size_t at);

// Appends the UTF-8 bytes of codePoint. REQUIRES: codePoint is a character (no surrogate, at
// most U+10FFFF).
void appendUtf8(char32_t codePoint, std::string& out);

}  // namespace zovida
