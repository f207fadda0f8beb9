#include "screen/shown_text.h"

#include <cstdio>

#include "base/utf8.h"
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
      // A byte that is no UTF-8 reads as one replacement character, shown escaped.
      const Utf8Char c = utf8CharAt(name, 0);
      length = c.size;
      shown = !(c.codePoint == kReplacementChar && c.size == 1) && !isControl(c.codePoint);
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
