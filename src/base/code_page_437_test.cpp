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

TEST(CodePage437, Utf8TextBeyondAsciiConvertsWhenTheCodePageHasEveryCharacter) {
  const struct {
    std::string_view utf8;
    bool converts;
    std::string_view bytes;
  } cases[] = {
      {"Caf\xC3\xA9", true, "Caf\x82"},
      {"\xE2\x94\x82 \xC3\x9F", true, "\xB3 \xE1"},  // three bytes and two
      {"Cafe", false, ""},                            // ASCII alone: nothing to convert
      {"", false, ""},
      {"Caf\x82", false, ""},                         // a lone continuation byte
      {"Caf\xC3", false, ""},                         // cut short
      {"Caf\xC3\x29", false, ""},                     // no continuation byte
      {"\xC0\xA9", false, ""},                        // an overlong form
      {"\xE0\x82\xA9", false, ""},                    // an overlong form of three bytes
      {"\xED\xA0\x80", false, ""},                    // a surrogate
      {"\xF0\x9F\x98\x80", false, ""},                // beyond the basic plane
      {"\xE2\x82\xAC", false, ""},                    // the euro sign: not in the code page
  };
  for (const auto& c : cases) {
    std::string bytes = "unchanged";
    EXPECT_EQ(codePage437FromUtf8(c.utf8, bytes), c.converts) << c.utf8;
    EXPECT_EQ(bytes, c.converts ? c.bytes : "unchanged") << c.utf8;
  }
}

}  // namespace
}  // namespace zovida
