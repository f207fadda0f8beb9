#include "screen/glyphs.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/code_page_437.h"
#include "base/utf8.h"

namespace zovida {
namespace {

constexpr char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

char32_t codePointOf(int byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 0x7F) return U'\u2302';
  if (byte >= 0x80) return codePage437Char(static_cast<unsigned char>(byte));
  return static_cast<char32_t>(byte);
}

// A glyph's UTF-8 bytes (at most 3, as every glyph is in the basic plane) and their count.
struct Utf8Glyph {
  char bytes[4] = {};
  std::size_t length = 0;
};

Utf8Glyph encodeUtf8(char32_t cp) {
  std::string bytes;
  appendUtf8(cp, bytes);
  Utf8Glyph glyph;
  std::memcpy(glyph.bytes, bytes.data(), bytes.size());
  glyph.length = bytes.size();
  return glyph;
}

std::array<Utf8Glyph, 256> makeUtf8Table() {
  std::array<Utf8Glyph, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = encodeUtf8(codePointOf(b));
  return table;
}

// Made once at start-up, so a glyph costs no call and no guard.
const std::array<Utf8Glyph, 256> kUtf8 = makeUtf8Table();

// Returns true iff the 8 bytes at p are all printable ASCII (0x20 to 0x7E), their own glyphs.
bool allPrintableAscii(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  // Below 0x80 no sum carries into the next byte: +1 reaches the high bit only from 0x7F, and
  // +0x60 only from 0x20 up.
  return (word & kHighBits) == 0 && ((word + kOnes) & kHighBits) == 0 &&
         ((word + kOnes * 0x60) & kHighBits) == kHighBits;
}

}  // namespace

std::string_view glyphUtf8(unsigned char byte) {
  return std::string_view(kUtf8[byte].bytes, kUtf8[byte].length);
}

char32_t glyphCodePoint(unsigned char byte) { return codePointOf(byte); }

char* writeUtf8(std::string_view bytes, char* target) {
  const auto writeGlyph = [&target](char byte) {
    const Utf8Glyph& glyph = kUtf8[static_cast<unsigned char>(byte)];
    std::memcpy(target, glyph.bytes, sizeof glyph.bytes);
    target += glyph.length;
  };
  const char* source = bytes.data();
  const char* const end = source + bytes.size();
  // Eight bytes at a time: copied at once when they are all their own glyphs.
  for (; end - source >= 8; source += 8) {
    if (allPrintableAscii(source)) {
      std::memcpy(target, source, 8);
      target += 8;
    } else {
      for (int i = 0; i < 8; ++i) writeGlyph(source[i]);
    }
  }
  for (; source != end; ++source) writeGlyph(*source);
  return target;
}

void appendUtf8(std::string_view bytes, std::string& out) {
  const std::size_t start = out.size();
  out.resize(start + utf8Room(bytes.size()));
  out.resize(static_cast<std::size_t>(writeUtf8(bytes, out.data() + start) - out.data()));
}

std::string toUtf8(std::string_view bytes) {
  std::string out;
  appendUtf8(bytes, out);
  return out;
}

}  // namespace zovida
