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
      {"Tab", event(true, VK_TAB, 0x0F, L'\t'), {Key::plain(9)}},
      {"Shift+Tab", event(true, VK_TAB, 0x0F, L'\t', SHIFT_PRESSED), {Key::scan(15)}},
      {"Ctrl+S", event(true, 'S', 0x1F, L'\x13', LEFT_CTRL_PRESSED), {Key::plain(0x13)}},
      {"e acute", event(true, 0, 0, L'\u00E9'), {Key::plain(0x82)}},
      {"euro sign", event(true, 0, 0, L'\u20AC'), {}},
      {"Up", event(true, VK_UP, 0x48, 0, ENHANCED_KEY), {Key::scan(72)}},
      {"Ctrl+Left", event(true, VK_LEFT, 0x4B, 0, ENHANCED_KEY | LEFT_CTRL_PRESSED),
       {Key::scan(75)}},
      {"keypad Home", event(true, VK_HOME, 0x47, 0), {Key::scan(71)}},
      {"Delete", event(true, VK_DELETE, 0x53, 0, ENHANCED_KEY), {Key::scan(83)}},
      {"F1", event(true, VK_F1, 0x3B, 0), {Key::scan(59)}},
      {"F10", event(true, VK_F10, 0x44, 0), {Key::scan(68)}},
      {"F11", event(true, VK_F11, 0x57, 0), {Key::scan(133)}},
      {"F12", event(true, VK_F12, 0x58, 0), {Key::scan(134)}},
      {"held key", event(true, 'X', 0x2D, L'x', 0, 3), {Key::plain('x'), Key::plain('x'),
                                                        Key::plain('x')}},
      {"release", event(false, 'A', 0x1E, L'a'), {}},
      {"Shift alone", event(true, VK_SHIFT, 0x2A, 0, SHIFT_PRESSED), {}},
      {"Ctrl alone", event(true, VK_CONTROL, 0x1D, 0, LEFT_CTRL_PRESSED), {}},
      {"Caps Lock", event(true, VK_CAPITAL, 0x3A, 0), {}},
      {"no scan code", event(true, VK_VOLUME_UP, 0, 0), {}},
      {"Alt+keypad 0 (a digit of a code)", event(true, VK_INSERT, 0x52, 0, LEFT_ALT_PRESSED), {}},
      {"Alt+keypad 9", event(true, VK_NUMPAD9, 0x49, 0, LEFT_ALT_PRESSED), {}},
      {"Alt+Insert of the editing block", event(true, VK_INSERT, 0x52, 0,
                                                 LEFT_ALT_PRESSED | ENHANCED_KEY),
       {Key::scan(82)}},
      {"Alt+F1", event(true, VK_F1, 0x3B, 0, LEFT_ALT_PRESSED), {Key::scan(59)}},
      {"Alt+0233 on release of Alt", event(false, VK_MENU, 0x38, L'\u00E9'), {Key::plain(0x82)}},
  };
  for (const Case& c : cases) EXPECT_EQ(keysOf(c.event), c.keys) << c.what;
}

}  // namespace
}  // namespace zovida
