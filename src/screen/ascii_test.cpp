#include "screen/ascii.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(AsciiLookAlike, ShowsEachByteAsPrintableAscii) {
  struct Case {
    unsigned char byte;
    char shown;
  };
  const Case cases[] = {
      {'A', 'A'}, {' ', ' '}, {'~', '~'},  // printable ASCII stays
      {0, ' '},   {255, ' '},              // shown as blanks
      {196, '-'}, {205, '='}, {179, '|'}, {186, '|'}, {218, '+'}, {217, '+'},
      {197, '+'}, {130, 'e'}, {154, 'U'}, {164, 'n'}, {165, 'N'}, {135, 'c'},
      {142, 'A'}, {24, '^'},  {25, 'v'},  {26, '>'},  {27, '<'},  {219, '#'},
      {176, '#'}, {1, '?'},   {127, '?'}, {224, '?'}, {251, '?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(asciiLookAlike(c.byte), c.shown) << "byte " << int(c.byte);
  }
}

TEST(AsciiLookAlike, NeverGivesAControlCode) {
  for (int byte = 0; byte < 256; ++byte) {
    const char shown = asciiLookAlike(static_cast<unsigned char>(byte));
    EXPECT_GE(shown, ' ') << "byte " << byte;
    EXPECT_LE(shown, '~') << "byte " << byte;
  }
}

TEST(AsciiLookAlike, OneCharacterPerByteKeepsColumns) {
  EXPECT_EQ(toAsciiLookAlikes(std::string("SYSID \xC4\xBE\x9B[2J\x1B\x7F", 14)), "SYSID -+c[2J<?");
  EXPECT_EQ(toAsciiLookAlikes(""), "");
}

}  // namespace
}  // namespace zovida
