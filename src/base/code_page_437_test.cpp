#include "base/code_page_437.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(CodePage437, EveryByteGoesToUtf16AndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    unsigned char back = 0;
    ASSERT_TRUE(codePage437Byte(codePage437Char(byte), back)) << b;
    EXPECT_EQ(back, byte) << b;
  }
}

TEST(CodePage437, KnownCharacters) {
  struct Case {
    unsigned char byte;
    char16_t character;
  };
  for (const Case& c : {Case{0x00, u'\0'}, Case{0x01, u'\x01'}, Case{'A', u'A'},
                        Case{0x7F, u'\x7F'}, Case{0x80, u'\u00C7'}, Case{0x82, u'\u00E9'},
                        Case{0xB3, u'\u2502'}, Case{0xE1, u'\u00DF'}, Case{0xFF, u'\u00A0'}}) {
    EXPECT_EQ(codePage437Char(c.byte), c.character) << int{c.byte};
  }
}

TEST(CodePage437, NamesConvertBothWays) {
  EXPECT_EQ(codePage437ToUtf16("CAF\x90.TXT"), u"CAF\u00C9.TXT");
  EXPECT_EQ(utf16ToCodePage437(u"CAF\u00C9.TXT"), "CAF\x90.TXT");
  EXPECT_EQ(utf16ToCodePage437(u""), "");
}

TEST(CodePage437, CharactersItLacksBecomeOneQuestionMarkEach) {
  EXPECT_EQ(utf16ToCodePage437(u"a\u20ACb"), "a?b");            // the euro sign
  EXPECT_EQ(utf16ToCodePage437(u"a\U0001F600b"), "a?b");        // a surrogate pair
  EXPECT_EQ(utf16ToCodePage437(std::u16string(u"a\xD800")), "a?");  // a lone surrogate
}

}  // namespace
}  // namespace zovida
