#include "winconsole/console_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zovida {
namespace {

KEY_EVENT_RECORD event(bool down, WORD virtualKey, WORD scanCode, wchar_t character,
                       DWORD controlKeys = 0, WORD repeat = 1) {
  KEY_EVENT_RECORD record{};
  record.bKeyDown = down;
  record.wRepeatCount = repeat;
  record.wVirtualKeyCode = virtualKey;
  record.wVirtualScanCode = scanCode;
  record.uChar.UnicodeChar = character;
  record.dwControlKeyState = controlKeys;
  return record;
}

TEST(ConsoleKeys, EventsBecomePcKeys) {
  struct Case {
    const char* what;
    KEY_EVENT_RECORD event;
    std::vector<Key> keys;
  };
  const Case cases[] = {
      {"a", event(true, 'A', 0x1E, L'a'), {Key::plain('a')}},
      {"Shift+A", event(true, 'A', 0x1E, L'A', SHIFT_PRESSED), {Key::plain('A')}},
      {"Enter", event(true, VK_RETURN, 0x1C, L'\r'), {Key::plain(13)}},
      {"Backspace", event(true, VK_BACK, 0x0E, L'\b'), {Key::plain(8)}},
      {"Escape", event(true, VK_ESCAPE, 0x01, L'\x1B'), {Key::plain(27)}},
      {"Escape without its character", event(true, VK_ESCAPE, 0x01, 0), {Key::plain(27)}},
      {"Alt+Escape without its character", event(true, VK_ESCAPE, 0x01, 0, LEFT_ALT_PRESSED),
       {Key::scan(1)}},
      {"Tab", event(true, VK_TAB, 0x0F, L'\t'), {Key::plain(9)}},
      {"Shift+Tab", event(true, VK_TAB, 0x0F, L'\t', SHIFT_PRESSED), {Key::scan(15)}},
      {"Ctrl+Tab", event(true, VK_TAB, 0x0F, L'\t', LEFT_CTRL_PRESSED), {Key::scan(148)}},
      {"Ctrl+S", event(true, 'S', 0x1F, L'\x13', LEFT_CTRL_PRESSED), {Key::plain(0x13)}},
      {"Ctrl+2", event(true, '2', 0x03, 0, LEFT_CTRL_PRESSED), {Key::scan(3)}},
      {"e acute", event(true, 0, 0, L'\u00E9'), {Key::plain(0x82)}},
      {"euro sign", event(true, 0, 0, L'\u20AC'), {}},
      {"Alt+A", event(true, 'A', 0x1E, L'a', LEFT_ALT_PRESSED), {Key::scan(30)}},
      {"Alt+Shift+A", event(true, 'A', 0x1E, L'A', LEFT_ALT_PRESSED | SHIFT_PRESSED),
       {Key::scan(30)}},
      {"Alt+1", event(true, '1', 0x02, L'1', LEFT_ALT_PRESSED), {Key::scan(120)}},
      {"Alt+Enter", event(true, VK_RETURN, 0x1C, L'\r', LEFT_ALT_PRESSED), {Key::scan(28)}},
      {"Alt+Escape", event(true, VK_ESCAPE, 0x01, L'\x1B', LEFT_ALT_PRESSED), {Key::scan(1)}},
      {"Alt+Space", event(true, VK_SPACE, 0x39, L' ', LEFT_ALT_PRESSED), {Key::plain(' ')}},
      {"AltGr+Q typing @", event(true, 'Q', 0x10, L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED),
       {Key::plain('@')}},
      {"Up", event(true, VK_UP, 0x48, 0, ENHANCED_KEY), {Key::scan(72)}},
      {"Ctrl+Left", event(true, VK_LEFT, 0x4B, 0, ENHANCED_KEY | LEFT_CTRL_PRESSED),
       {Key::scan(115)}},
      {"Shift+Home", event(true, VK_HOME, 0x47, 0, ENHANCED_KEY | SHIFT_PRESSED), {Key::scan(71)}},
      {"keypad Home, Num Lock off", event(true, VK_HOME, 0x47, 0), {Key::scan(71)}},
      {"keypad 5, Num Lock off", event(true, VK_CLEAR, 0x4C, 0), {Key::scan(76)}},
      {"Delete", event(true, VK_DELETE, 0x53, 0, ENHANCED_KEY), {Key::scan(83)}},
      {"Alt+Delete", event(true, VK_DELETE, 0x53, 0, ENHANCED_KEY | LEFT_ALT_PRESSED),
       {Key::scan(163)}},
      {"F1", event(true, VK_F1, 0x3B, 0), {Key::scan(59)}},
      {"Shift+F1", event(true, VK_F1, 0x3B, 0, SHIFT_PRESSED), {Key::scan(84)}},
      {"Ctrl+F1", event(true, VK_F1, 0x3B, 0, RIGHT_CTRL_PRESSED), {Key::scan(94)}},
      {"Alt+F1", event(true, VK_F1, 0x3B, 0, LEFT_ALT_PRESSED), {Key::scan(104)}},
      {"F10", event(true, VK_F10, 0x44, 0), {Key::scan(68)}},
      {"F11", event(true, VK_F11, 0x57, 0), {Key::scan(133)}},
      {"Shift+F12", event(true, VK_F12, 0x58, 0, SHIFT_PRESSED), {Key::scan(136)}},
      {"held key", event(true, 'X', 0x2D, L'x', 0, 3), {Key::plain('x'), Key::plain('x'),
                                                        Key::plain('x')}},
      {"release", event(false, 'A', 0x1E, L'a'), {}},
      {"Shift alone", event(true, VK_SHIFT, 0x2A, 0, SHIFT_PRESSED), {}},
      {"Ctrl alone", event(true, VK_CONTROL, 0x1D, 0, LEFT_CTRL_PRESSED), {}},
      {"Caps Lock", event(true, VK_CAPITAL, 0x3A, 0), {}},
      {"no scan code", event(true, VK_VOLUME_UP, 0, 0), {}},
      {"Alt+keypad 0, a digit of a code", event(true, VK_INSERT, 0x52, 0, LEFT_ALT_PRESSED), {}},
      {"Alt+keypad 9 with Num Lock", event(true, VK_NUMPAD9, 0x49, 0, LEFT_ALT_PRESSED), {}},
      {"Alt+0233 on release of Alt", event(false, VK_MENU, 0x38, L'\u00E9'), {Key::plain(0x82)}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.event), c.keys) << c.what;
}

}  // namespace
}  // namespace zovida
