#include "screen/shown_text.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

constexpr Destination kPipe{false, true};
constexpr Destination kUtf8Terminal{true, true};
constexpr Destination kEightBitTerminal{true, false};

TEST(ShownFileName, KeepsItsBytesIntoFilesAndPipes) {
  const std::string name("bbs/\x9B\x1B[2J\xC2\x9B\xFF\x7F.ctl", 15);
  EXPECT_EQ(shownFileName(name, kPipe), name);
  EXPECT_EQ(shownFileName(name, Destination{false, false}), name);
}

TEST(ShownFileName, NoControlCodeReachesATerminal) {
  const struct {
    std::string name;
    std::string utf8;
    std::string eightBit;
  } cases[] = {
      {"bbs/zib.ctl", "bbs/zib.ctl", "bbs/zib.ctl"},
      {"a\x1b[2Jb", "a\\x1B[2Jb", "a\\x1B[2Jb"},  // C0
      {"a\x7f", "a\\x7F", "a\\x7F"},              // DEL
      {"a\x9b"
       "2J",
       "a\\x9B2J", "a\\x9B2J"},  // a raw C1 byte
      {"a\xc2\x9b"
       "2J",
       "a\\xC2\\x9B2J", "a\xc2\\x9B2J"},           // U+009B in UTF-8
      {"a\xc2\x85", "a\\xC2\\x85", "a\xc2\\x85"},  // U+0085, the next-line code
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // é: no byte below 0xA0
      {"\xe2\x95\x9b", "\xe2\x95\x9b", "\xe2\\x95\\x9B"},               // U+255B ends in 0x9B
      {"\xc2\xa0", "\xc2\xa0", "\xc2\xa0"},                             // U+00A0 is no control
      {"caf\xe9", "caf\\xE9", "caf\xe9"},                               // Latin-1: not UTF-8
      {"\xc0\x9b", "\\xC0\\x9B", "\xc0\\x9B"},                          // overlong
      {"\xed\xa0\x80", "\\xED\\xA0\\x80", "\xed\xa0\\x80"},             // a surrogate
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", "\xf0\\x9F\\x98\\x80"},  // U+1F600
      {"\xe2\x95", "\\xE2\\x95", "\xe2\\x95"},                          // cut short
      {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shownFileName(c.name, kUtf8Terminal), c.utf8) << c.name;
    EXPECT_EQ(shownFileName(c.name, kEightBitTerminal), c.eightBit) << c.name;
  }
}

std::string shownGlyphs(std::string_view bytes, Destination destination) {
  std::string out = "kept ";
  appendShownGlyphs(bytes, destination, out);
  return out.substr(5);
}

TEST(ShownGlyphs, AsciiLookAlikesOnlyOnATerminalThatIsNotUtf8) {
  const std::string line("\xC4\xBE\x1B[2J", 6);
  EXPECT_EQ(shownGlyphs(line, kPipe), "─╛←[2J");
  EXPECT_EQ(shownGlyphs(line, Destination{false, false}), "─╛←[2J");
  EXPECT_EQ(shownGlyphs(line, kUtf8Terminal), "─╛←[2J");
  EXPECT_EQ(shownGlyphs(line, kEightBitTerminal), "-+<[2J");
}

}  // namespace
}  // namespace zovida
