#include "keys/pc_keys.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};

TEST(PcKey, FunctionKeysInEachForm) {
  struct Case {
    int n;
    unsigned char plain, shift, ctrl, alt;
  };
  const Case cases[] = {{1, 59, 84, 94, 104},
                        {2, 60, 85, 95, 105},
                        {10, 68, 93, 103, 113},
                        {11, 133, 135, 137, 139},
                        {12, 134, 136, 138, 140}};
  for (const Case& c : cases) {
    const PcKey key = functionKey(c.n);
    EXPECT_EQ(pcKey(key), Key::scan(c.plain)) << "F" << c.n;
    EXPECT_EQ(pcKey(key, kShift), Key::scan(c.shift)) << "Shift+F" << c.n;
    EXPECT_EQ(pcKey(key, kCtrl), Key::scan(c.ctrl)) << "Ctrl+F" << c.n;
    EXPECT_EQ(pcKey(key, kAlt), Key::scan(c.alt)) << "Alt+F" << c.n;
  }
}

TEST(PcKey, CursorAndEditingKeysInEachForm) {
  struct Case {
    PcKey key;
    unsigned char plain, ctrl, alt;
  };
  const Case cases[] = {
      {PcKey::kHome, 71, 119, 151},     {PcKey::kUp, 72, 141, 152},
      {PcKey::kPageUp, 73, 132, 153},   {PcKey::kLeft, 75, 115, 155},
      {PcKey::kCenter, 76, 143, 76},    {PcKey::kRight, 77, 116, 157},
      {PcKey::kEnd, 79, 117, 159},      {PcKey::kDown, 80, 145, 160},
      {PcKey::kPageDown, 81, 118, 161}, {PcKey::kInsert, 82, 146, 162},
      {PcKey::kDelete, 83, 147, 163},
  };
  for (const Case& c : cases) {
    const int at = static_cast<int>(c.key);
    EXPECT_EQ(pcKey(c.key), Key::scan(c.plain)) << "key " << at;
    EXPECT_EQ(pcKey(c.key, kShift), Key::scan(c.plain)) << "Shift, key " << at;
    EXPECT_EQ(pcKey(c.key, kCtrl), Key::scan(c.ctrl)) << "Ctrl, key " << at;
    EXPECT_EQ(pcKey(c.key, kAlt), Key::scan(c.alt)) << "Alt, key " << at;
  }
}

TEST(PcKey, AltWinsOverCtrlAndCtrlOverShift) {
  EXPECT_EQ(pcKey(PcKey::kF1, {true, true, true}), Key::scan(104));
  EXPECT_EQ(pcKey(PcKey::kF1, {true, true, false}), Key::scan(94));
  EXPECT_EQ(pcKey(PcKey::kUp, {false, true, true}), Key::scan(152));
}

TEST(AltKey, LettersDigitsAndPunctuationGiveTheirKeysScanCode) {
  struct Case {
    unsigned char ascii;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {'q', Key::scan(16)},  {'Q', Key::scan(16)},  {'p', Key::scan(25)},   {'a', Key::scan(30)},
      {'l', Key::scan(38)},  {'z', Key::scan(44)},  {'x', Key::scan(45)},   {'m', Key::scan(50)},
      {'M', Key::scan(50)},  {'1', Key::scan(120)}, {'!', Key::scan(120)},  {'9', Key::scan(128)},
      {'0', Key::scan(129)}, {')', Key::scan(129)}, {'-', Key::scan(130)},  {'=', Key::scan(131)},
      {'+', Key::scan(131)}, {'[', Key::scan(26)},  {'{', Key::scan(26)},   {']', Key::scan(27)},
      {';', Key::scan(39)},  {'\'', Key::scan(40)}, {'`', Key::scan(41)},   {'\\', Key::scan(43)},
      {'|', Key::scan(43)},  {',', Key::scan(51)},  {'.', Key::scan(52)},   {'/', Key::scan(53)},
      {'?', Key::scan(53)},  {8, Key::scan(14)},    {127, Key::scan(14)},   {9, Key::scan(165)},
      {13, Key::scan(28)},   {27, Key::scan(1)},    {' ', Key::plain(' ')}, {1, std::nullopt},
      {130, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(altKey(c.ascii), c.key) << "Alt with " << int{c.ascii};
}

}  // namespace
}  // namespace zovida
