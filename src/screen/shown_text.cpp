#include "screen/shown_text.h"

#include <cstdio>

#include "screen/ascii.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

bool isControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

void appendEscaped(std::string& out, std::string_view bytes) {
  for (char c : bytes) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    out += escaped;
  }
}

// The length of the valid UTF-8 sequence at the start of text and its code point, or 0 when
// text does not start with one (a stray, overlong or surrogate encoding).
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

void appendShownGlyphs(std::string_view bytes, Destination destination, std::string& out) {
  if (destination.asciiOnly()) {
    out += toAsciiLookAlikes(bytes);
  } else {
    appendUtf8(bytes, out);
  }
}

std::string shownFileName(std::string_view name, Destination destination) {
  if (!destination.terminal) return std::string(name);
  std::string out;
  out.reserve(name.size());
  while (!name.empty()) {
    std::size_t length = 1;
    bool shown = true;
    if (destination.utf8) {
      char32_t codePoint = 0;
      length = utf8Sequence(name, codePoint);
      shown = length > 0 && !isControl(codePoint);
      length = length > 0 ? length : 1;
    } else {
      shown = !isControl(static_cast<unsigned char>(name.front()));
    }
    if (shown) {
      out.append(name.substr(0, length));
    } else {
      appendEscaped(out, name.substr(0, length));
    }
    name.remove_prefix(length);
  }
  return out;
}

}  // namespace zovida
