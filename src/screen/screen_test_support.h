// Test support for the screen layer: the one way to build an expected whole screen, as the
// headless snapshots show it, and what may reach a terminal. The checker shows every byte as a
// glyph, so its output is valid UTF-8 in which the only control codes are the line feeds that end
// the rows and the form feeds that separate snapshots: no other C0 code, no DEL, no C1 code. On a
// terminal whose locale is not UTF-8, no byte may be a C1 code either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screen/screen.h"

namespace zovida::harness {

// A whole screen: the given rows from the top (UTF-8, trailing blanks dropped), the rest blank.
inline std::string screenOf(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) {
    text.append(row, 0, row.find_last_not_of(' ') + 1);
    text += '\n';
  }
  for (auto count = rows.size(); count < static_cast<std::size_t>(kScreenRows); ++count) {
    text += '\n';
  }
  return text;
}

inline std::string screenOf(std::initializer_list<std::string_view> rows) {
  return screenOf(std::vector<std::string>(rows.begin(), rows.end()));
}

// A whole screen from rows given by number (1-based) and text; the rows not given are blank.
inline std::string screenWith(const std::vector<std::pair<int, std::string>>& rows) {
  std::vector<std::string> all(kScreenRows);
  for (const auto& [row, text] : rows) all[static_cast<std::size_t>(row - 1)] = text;
  return screenOf(all);
}

// Decodes the UTF-8 sequence at text[i] and moves i past it; returns -1 when it is malformed.
inline std::int64_t decodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || lead > 0xF4 || i + extra > text.size()) return -1;
  std::int64_t codePoint = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i++]);
    if ((next & 0xC0) != 0x80) return -1;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  return codePoint;
}

inline bool isControlCode(std::int64_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// Returns true iff text is valid UTF-8 whose only control codes are line feeds and form feeds.
inline bool isShowableText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::int64_t codePoint = decodeUtf8(text, i);
    if (codePoint < 0) return false;
    if (isControlCode(codePoint) && codePoint != '\n' && codePoint != '\f') return false;
  }
  return true;
}

// Returns true iff text holds no byte that an 8-bit terminal takes as a control code, but line
// feeds and form feeds: no other C0 byte, no DEL, no byte from 0x80 to 0x9F.
inline bool isShowableOnEightBitTerminal(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isControlCode(byte) && byte != '\n' && byte != '\f') return false;
  }
  return true;
}

// Returns true iff text may reach a terminal of that kind.
inline bool isShowableOn(bool utf8Terminal, std::string_view text) {
  return utf8Terminal ? isShowableText(text) : isShowableOnEightBitTerminal(text);
}

}  // namespace zovida::harness
