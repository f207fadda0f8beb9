#include "screen/cp437.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zovida {
namespace {

constexpr char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t kHigh[128] = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

constexpr char32_t codePointOf(int byte) {
  if (byte < 32) return kLow[byte];
  if (byte == 0x7F) return U'\u2302';
  if (byte >= 0x80) return kHigh[byte - 0x80];
  return static_cast<char32_t>(byte);
}

// A glyph's UTF-8 bytes (at most 3, as every glyph is in the basic plane) and their count.
struct Utf8Glyph {
  char bytes[4] = {};
  std::size_t length = 0;
};

constexpr Utf8Glyph encodeUtf8(char32_t cp) {
  Utf8Glyph glyph;
  if (cp < 0x80) {
    glyph.bytes[0] = static_cast<char>(cp);
    glyph.length = 1;
  } else if (cp < 0x800) {
    glyph.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    glyph.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    glyph.length = 2;
  } else {
    glyph.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    glyph.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    glyph.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    glyph.length = 3;
  }
  return glyph;
}

constexpr std::array<Utf8Glyph, 256> makeUtf8Table() {
  std::array<Utf8Glyph, 256> table{};
  for (int b = 0; b < 256; ++b) table[b] = encodeUtf8(codePointOf(b));
  return table;
}

constexpr std::array<Utf8Glyph, 256> kUtf8 = makeUtf8Table();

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

std::string withControlGlyphs(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += glyphUtf8(byte);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zovida
