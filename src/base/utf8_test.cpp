#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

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
      {"\xC1\xBF", kReplacementChar, 1},          // overlong
      {"\xE0\x9F\xBF", kReplacementChar, 1},      // overlong
      {"\xF0\x8F\xBF\xBF", kReplacementChar, 1},  // overlong
      {"\xED\xBF\xBF", kReplacementChar, 1},      // a surrogate
      {"\xF5\x80\x80\x80", kReplacementChar, 1},  // no lead byte: beyond U+10FFFF
      {"\xE2\x96\x91\x80", U'\u2591', 3},         // the byte after the character is not its own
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

TEST(Utf8, CutShort) {
  const struct {
    std::string text;
    bool cutShort;
  } cases[] = {
      {"\xC3", true},
      {"\xE0", true},
      {"\xE0\xA0", true},
      {"\xED\x9F", true},
      {"\xF0\x9F\x98", true},
      {"\xF4\x8F\xBF", true},
      {"A", false},
      {"\xC3\xA9", false},          // whole
      {"\xE2\x96\x91", false},      // whole
      {"\x80", false},              // a continuation byte alone
      {"\xC0", false},              // only overlong forms begin so
      {"\xE0\x80", false},          // overlong
      {"\xF0\x8F", false},          // overlong
      {"\xED\xA0", false},          // a surrogate
      {"\xF4\x90", false},          // beyond U+10FFFF
      {"\xF5", false},              // beyond U+10FFFF
      {"\xE2\x41", false},          // broken off
      {"\xF0\x9F\x98\x80", false},  // whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8CharCutShort(c.text, 0), c.cutShort) << testing::PrintToString(c.text);
  }
  EXPECT_TRUE(utf8CharCutShort("A\xC3", 1));
}

// What is read as a character is the shortest form of a character, and every start of the form
// of a character, and nothing else, is taken for one cut short: checked against every character
// written and every start of up to four bytes whose third and fourth bytes lie at the edges of
// the continuation bytes.
TEST(Utf8, AgreesWithEveryCharacterWritten) {
  std::unordered_set<std::string> starts;
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string bytes;
    appendUtf8(c, bytes);
    const Utf8Char read = utf8CharAt(bytes, 0);
    ASSERT_EQ(read.codePoint, c);
    ASSERT_EQ(read.size, bytes.size());
    for (std::size_t size = 1; size < bytes.size(); ++size) starts.insert(bytes.substr(0, size));
  }
  const unsigned char edges[] = {0x7F, 0x80, 0xBF, 0xC0};
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int second = 0; second <= 0xFF; ++second) {
      for (const unsigned char third : edges) {
        for (const unsigned char fourth : edges) {
          const std::string text{static_cast<char>(lead), static_cast<char>(second),
                                 static_cast<char>(third), static_cast<char>(fourth)};
          const Utf8Char read = utf8CharAt(text, 0);
          if (read.size > 1) {
            std::string written;
            appendUtf8(read.codePoint, written);
            ASSERT_EQ(written, text.substr(0, read.size)) << testing::PrintToString(text);
          } else {
            ASSERT_EQ(read.codePoint, kReplacementChar) << testing::PrintToString(text);
          }
          for (std::size_t size = 1; size < 4; ++size) {
            const std::string start = text.substr(0, size);
            ASSERT_EQ(utf8CharCutShort(start, 0), starts.contains(start))
                << testing::PrintToString(start);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zovida
