#include "screen/glyphs.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <string>

namespace zovida {
namespace {

TEST(Cp437, ControlCodesShowAsClassicGlyphs) {
  EXPECT_EQ(glyphUtf8(0x00), " ");
  EXPECT_EQ(toUtf8("\x01\x02\x03\x1b\x1f"), "☺☻♥←▼");
  EXPECT_EQ(toUtf8("\x07\x08\x09\x0a\x0d"), "•◘○◙♪");
  EXPECT_EQ(glyphUtf8(0x7F), "⌂");
  EXPECT_EQ(glyphCodePoint(0xFF), U'\u00A0');
  EXPECT_EQ(toUtf8("Az~"), "Az~");
}

// The upper half must agree with the system's own code page 437 converter.
TEST(Cp437, UpperHalfMatchesTheStandardTable) {
  iconv_t converter = iconv_open("UTF-8", "CP437");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 converter here";
  for (int b = 0x80; b < 0xFF; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
    EXPECT_EQ(glyphUtf8(static_cast<unsigned char>(b)), std::string(out, outPtr)) << b;
  }
  iconv_close(converter);
}

// Text is converted eight bytes at a time where it can be: it must give the glyphs of its bytes
// one by one, wherever the bytes that are not their own glyphs stand.
TEST(Cp437, TextGivesTheGlyphsOfItsBytesInTurn) {
  std::mt19937 random(437);
  for (int round = 0; round < 5000; ++round) {
    // Mostly printable ASCII, with any byte now and then, so that runs of eight hold one.
    std::string bytes;
    const std::size_t length = random() % 40;
    for (std::size_t i = 0; i < length; ++i) {
      bytes += static_cast<char>(random() % 8 == 0 ? random() : ' ' + random() % 95);
    }
    std::string expected;
    for (char byte : bytes) expected += glyphUtf8(static_cast<unsigned char>(byte));
    ASSERT_EQ(toUtf8(bytes), expected);
    std::string appended = "kept";
    appendUtf8(bytes, appended);
    ASSERT_EQ(appended, "kept" + expected);
  }
}

}  // namespace
}  // namespace zovida
