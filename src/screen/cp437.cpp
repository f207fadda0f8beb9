#include "screen/cp437.h"

#include <array>

#include "base/code_page_437.h"

namespace zovida {
namespace {

constexpr char32_t kLow[32] = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

std::string encodeUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

struct GlyphTable {
  std::array<char32_t, 256> codePoints;
  std::array<std::string, 256> utf8;
  GlyphTable() {
    for (int b = 0; b < 256; ++b) {
      char32_t cp = static_cast<char32_t>(b);
      if (b < 32) cp = kLow[b];
      if (b == 0x7F) cp = U'\u2302';
      if (b >= 0x80) cp = codePage437Char(static_cast<unsigned char>(b));
      codePoints[b] = cp;
      utf8[b] = encodeUtf8(cp);
    }
  }
};

const GlyphTable& table() {
  static const GlyphTable instance;
  return instance;
}

}  // namespace

std::string_view glyphUtf8(unsigned char byte) { return table().utf8[byte]; }

char32_t glyphCodePoint(unsigned char byte) { return table().codePoints[byte]; }

std::string toUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) out += glyphUtf8(static_cast<unsigned char>(c));
  return out;
}

}  // namespace zovida
