#include "base/code_page_437.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/utf8.h"

namespace zovida {
namespace {

constexpr unsigned char kFirstHigh = 0x80;

constexpr char16_t kHigh[128] = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

char16_t codePage437Char(unsigned char byte) {
  return byte < kFirstHigh ? char16_t{byte} : kHigh[byte - kFirstHigh];
}

bool codePage437Byte(char32_t c, unsigned char& byte) {
  if (c < kFirstHigh) {
    byte = static_cast<unsigned char>(c);
    return true;
  }
  const auto found = std::find(std::begin(kHigh), std::end(kHigh), c);
  if (found == std::end(kHigh)) return false;
  byte = static_cast<unsigned char>(kFirstHigh + (found - std::begin(kHigh)));
  return true;
}

std::u16string codePage437ToUtf16(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char c : bytes) text += codePage437Char(static_cast<unsigned char>(c));
  return text;
}

std::string utf16ToCodePage437(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte;
    if (codePage437Byte(text[i], byte)) {
      bytes += static_cast<char>(byte);
    } else {
      bytes += kNotInCodePage437;
      if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) ++i;
    }
  }
  return bytes;
}

bool codePage437FromUtf8(std::string_view bytes, std::string& bytes437) {
  std::string converted;
  bool beyondAscii = false;
  while (!bytes.empty()) {
    // A byte that is no UTF-8 reads as U+FFFD, which the code page lacks.
    const Utf8Char c = utf8CharAt(bytes, 0);
    unsigned char byte = 0;
    if (!codePage437Byte(c.codePoint, byte)) return false;
    beyondAscii = beyondAscii || c.size > 1;
    converted += static_cast<char>(byte);
    bytes.remove_prefix(c.size);
  }
  if (!beyondAscii) return false;
  bytes437 = std::move(converted);
  return true;
}

}  // namespace zovida
