#include "screen/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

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

}  // namespace
}  // namespace zovida
