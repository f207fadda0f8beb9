#include "terminal/keys.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(KeyFromCurses, MapsBytesAndKeypadCodes) {
  struct Case {
    int code;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {'a', Key::plain('a')},      {13, Key::plain(13)},
      {9, Key::plain(9)},          {27, Key::plain(27)},
      {0, Key::plain(0)},          {255, Key::plain(255)},
      {127, Key::plain(8)},        {KEY_BACKSPACE, Key::plain(8)},
      {KEY_ENTER, Key::plain(13)}, {KEY_F(1), Key::scan(59)},
      {KEY_F(10), Key::scan(68)},  {KEY_F(11), Key::scan(133)},
      {KEY_F(12), Key::scan(134)}, {KEY_UP, Key::scan(72)},
      {KEY_DOWN, Key::scan(80)},   {KEY_LEFT, Key::scan(75)},
      {KEY_RIGHT, Key::scan(77)},  {KEY_HOME, Key::scan(71)},
      {KEY_END, Key::scan(79)},    {KEY_PPAGE, Key::scan(73)},
      {KEY_NPAGE, Key::scan(81)},  {KEY_IC, Key::scan(82)},
      {KEY_DC, Key::scan(83)},     {KEY_SR, Key::scan(72)},
      {KEY_BTAB, Key::scan(15)},   {KEY_RESIZE, std::nullopt},
      {KEY_F(13), std::nullopt},   {KEY_MOUSE, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(keyFromCurses(c.code), c.key) << "code " << c.code;
}

TEST(KeyFromCapabilityName, MapsModifiedCursorKeysToTheirBaseKey) {
  EXPECT_EQ(keyFromCapabilityName("kUP5"), Key::scan(72));
  EXPECT_EQ(keyFromCapabilityName("kLFT3"), Key::scan(75));
  EXPECT_EQ(keyFromCapabilityName("kDC"), Key::scan(83));
  EXPECT_EQ(keyFromCapabilityName("kNXT6"), Key::scan(81));
  EXPECT_EQ(keyFromCapabilityName("kUPX"), std::nullopt);
  EXPECT_EQ(keyFromCapabilityName("kxIN"), std::nullopt);
}

TEST(KeyFromEscapeSequence, DecodesCsiAndSs3Keys) {
  struct Case {
    const char* afterEscape;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {"[A", Key::scan(72)},    {"[1;5A", Key::scan(72)}, {"[1;2D", Key::scan(75)},
      {"OC", Key::scan(77)},    {"OH", Key::scan(71)},    {"[F", Key::scan(79)},
      {"OP", Key::scan(59)},    {"[1;5S", Key::scan(62)}, {"[Z", Key::scan(15)},
      {"[2~", Key::scan(82)},   {"[3;5~", Key::scan(83)}, {"[5~", Key::scan(73)},
      {"[6~", Key::scan(81)},   {"[1~", Key::scan(71)},   {"[8~", Key::scan(79)},
      {"[15~", Key::scan(63)},  {"[17~", Key::scan(64)},  {"[21~", Key::scan(68)},
      {"[23~", Key::scan(133)}, {"[24~", Key::scan(134)}, {"[", std::nullopt},
      {"O", std::nullopt},      {"[99~", std::nullopt},   {"[~", std::nullopt},
      {"[?1h", std::nullopt},   {"[200~", std::nullopt},  {"[M", std::nullopt},
      {"x", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyFromEscapeSequence(c.afterEscape), c.key) << "ESC " << c.afterEscape;
  }
}

}  // namespace
}  // namespace zovida
