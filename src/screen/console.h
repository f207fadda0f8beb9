// Console: the console operations a run uses, over the screen model, a keyboard and a display.
// Every output and every key read first honours a request to end the run from outside
// (Ctrl+Break or a signal: the run ends with no message), so that rule is decided here once.
#pragma once

#include <optional>
#include <string_view>

#include "base/ending_request.h"
#include "keys/keyboard.h"
#include "screen/display.h"
#include "screen/screen.h"

namespace zovida {

class Console {
 public:
  Console(Screen& screen, Keyboard& keyboard, Display& display)
      : screen_(screen), keyboard_(keyboard), display_(display) {}

  void clear();
  void moveTo(Cursor position);
  Cursor cursor() const { return screen_.cursor(); }
  void printText(std::string_view bytes);
  void printNumber(double value);
  void lineEnd();
  // moveTo(position) and printText(item.text()) as one output (Screen::printItemAt). Inline: the
  // progress counter prints one for every line.
  void printItemAt(Cursor position, const ShortItem& item) {
    beforeOutput();
    screen_.printItemAt(position, item);
    afterOutput();
  }

  // Takes one waiting key without waiting. Inline: the ESC poll runs after every line, and once
  // the keyboard's polls have ended it stops at that flag, as the poll would take nothing.
  std::optional<Key> pollKey() {
    beforeOutput();
    if (keyboard_.pollsEnded()) return std::nullopt;
    auto key = keyboard_.poll();
    beforeOutput();
    return key;
  }
  // Shows the screen, then waits for one key; nullopt when no key can ever come.
  std::optional<Key> waitKey();
  // True iff the key the last waitKey() returned was typed before it began (Keyboard).
  bool keyWasWaiting() const { return keyboard_.keyWasWaiting(); }

  const Screen& screen() const { return screen_; }
  Display& display() { return display_; }

 private:
  // Inline: one flag read for every output, once or more for every line.
  void beforeOutput() {
    if (endingRequested()) [[unlikely]] honourEndingRequest();
  }
  void afterOutput() { display_.changed(screen_); }

  Screen& screen_;
  Keyboard& keyboard_;
  Display& display_;
};

}  // namespace zovida
