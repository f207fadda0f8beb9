#include "base/utf8.h"

#include <array>

namespace zovida {
namespace {

// A well-formed sequence by its lead byte: its length and the range its second byte must lie in,
// which is what keeps out overlong forms, surrogates and values past U+10FFFF. Every later byte
// is a continuation byte, 80 to BF.
struct Form {
  std::size_t size;
  unsigned char lowSecond;
  unsigned char highSecond;
};

constexpr Form kNoForm{0, 0, 0};

constexpr Form formOf(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  return kNoForm;
}

// formOf every byte, looked up: every character a lint reads goes through it.
constexpr auto kForms = [] {
  std::array<Form, 256> forms{};
  for (std::size_t lead = 0; lead < forms.size(); ++lead) {
    forms[lead] = formOf(static_cast<unsigned char>(lead));
  }
  return forms;
}();

// Reads the bytes of text from at that follow form, up to form.size, into codePoint; returns
// how many did.
std::size_t readForm(std::string_view text, std::size_t at, Form form, char32_t& codePoint) {
  codePoint = static_cast<unsigned char>(text[at]) & (0x7Fu >> form.size);
  unsigned char low = form.lowSecond;
  unsigned char high = form.highSecond;
  std::size_t count = 1;
  for (; count < form.size && at + count < text.size(); ++count, low = 0x80, high = 0xBF) {
    const auto byte = static_cast<unsigned char>(text[at + count]);
    if (byte < low || byte > high) break;
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  return count;
}

}  // namespace

Utf8Char utf8CharAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  const Form form = kForms[lead];
  char32_t codePoint = 0;
  if (form.size == 0 || readForm(text, at, form, codePoint) < form.size) {
    return {kReplacementChar, 1};
  }
  return {codePoint, form.size};
}

bool utf8CharCutShort(std::string_view text, std::size_t at) {
  const Form form = kForms[static_cast<unsigned char>(text[at])];
  const std::size_t left = text.size() - at;
  char32_t codePoint = 0;
  return form.size > left && readForm(text, at, form, codePoint) == left;
}

void appendUtf8(char32_t codePoint, std::string& out) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
    return;
  }
  const std::size_t size = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
  static constexpr unsigned char kLeads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  char bytes[4];
  for (std::size_t i = size - 1; i > 0; --i, codePoint >>= 6) {
    bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
  }
  bytes[0] = static_cast<char>(kLeads[size] | codePoint);
  out.append(bytes, size);
}

}  // namespace zovida
