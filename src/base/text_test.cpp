#include "base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace zovida {
namespace {

TEST(Text, UpperCasingRule) {
  EXPECT_EQ(upperCase("abz AZ@[`{~"), "ABZ AZ@[`{~");
  // The seven code-page-437 letters; their capitals and other high bytes stay.
  EXPECT_EQ(upperCase("\x84\x94\x81\x82\xa4\x86\x87"), "\x8e\x99\x9a\x90\xa5\x8f\x80");
  EXPECT_EQ(upperCase("\x8e\xa0\xe1\xff"), "\x8e\xa0\xe1\xff");
}

TEST(Text, TrimmingRemovesBlanksOnly) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(trimBlanks(std::string("\0a\t\n\f\xff", 6)), std::string("\0a\t\n\f\xff", 6));
}

// Upper-casing into a buffer agrees with the byte-wise rule for every byte value, at every
// position of an 8-byte block.
TEST(Text, UpperCasingIntoABufferAgreesWithTheByteRule) {
  std::string line;
  for (int byte = 0; byte < 256; ++byte) line += static_cast<char>(byte);
  for (std::size_t shift = 0; shift < 8; ++shift) {
    const std::string text = std::string(shift, 'q') + line + line;
    std::string upper(text.size(), '?');
    upperCaseInto(text, upper.data());
    EXPECT_EQ(upper, upperCase(text)) << shift;
  }
}

}  // namespace
}  // namespace zovida
