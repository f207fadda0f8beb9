#include "base/utf8.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(Utf8, CharsAndTheirSizes) {
  struct Case {
    std::string text;
    char32_t codePoint;
    std::size_t size;
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x96\x91", U'\u2591', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC3", kReplacementChar, 1},              // cut short
      {"\xC0\x80", kReplacementChar, 1},          // overlong
      {"\xE0\x80\x80", kReplacementChar, 1},      // overlong
      {"\xED\xA0\x80", kReplacementChar, 1},      // a surrogate
      {"\xF4\x90\x80\x80", kReplacementChar, 1},  // beyond U+10FFFF
      {"\x80", kReplacementChar, 1},              // a continuation byte alone
      {"\xFF", kReplacementChar, 1},              // no lead byte at all
      {"\xE2\x41\x41", kReplacementChar, 1},      // a lead byte without its continuation
  };
  for (const Case& c : cases) {
    const Utf8Char got = utf8CharAt(c.text, 0);
    EXPECT_EQ(got.codePoint, c.codePoint) << c.text;
    EXPECT_EQ(got.size, c.size) << c.text;
  }
}

// Every size of character, at the edges of its range, reads back as itself.
TEST(Utf8, WrittenCharsReadBack) {
  const char32_t characters[] = {0,      0x7F,   0x80,   0x7FF,   0x800,   0xD7FF,
                                 0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
  for (const char32_t c : characters) {
    std::string bytes;
    appendUtf8(c, bytes);
    const std::size_t size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    EXPECT_EQ(bytes.size(), size) << std::hex << static_cast<unsigned long>(c);
    const Utf8Char read = utf8CharAt(bytes, 0);
    EXPECT_EQ(read.codePoint, c) << std::hex << static_cast<unsigned long>(c);
    EXPECT_EQ(read.size, size) << std::hex << static_cast<unsigned long>(c);
  }
  std::string e;
  appendUtf8(U'\u00E9', e);
  EXPECT_EQ(e, "\xC3\xA9");
}

}  // namespace
}  // namespace zovida
