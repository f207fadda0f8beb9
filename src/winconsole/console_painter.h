// ConsolePainter: draws the screen model into a console window, each cell as its glyph, with the
// console's cursor where the model's cursor is, as the terminal painter does on POSIX hosts: a
// window larger than 80x25 shows the screen at its top left, the rest blank; a smaller one shows
// what fits above a one-line notice. Only rows that changed since the last paint are written
// again, and the cursor only set when it moved, unless the window's size changed, which redraws
// everything.
#pragma once

#include "screen/screen.h"
#include "winconsole/console_window.h"

namespace zovida {

class ConsolePainter {
 public:
  explicit ConsolePainter(ConsoleWindow& window) : window_(window) {}

  void paint(const Screen& screen);
  // The window's contents are unknown: draw everything again.
  void repaintAll();
  // Returns true iff the window's size is not the one last painted.
  bool windowResized() const { return window_.size() != paintedSize_; }
  // The screen last painted.
  const Screen& painted() const { return painted_; }

 private:
  void drawRow(int row, int columns);
  void drawNotice(ConsoleSize size);

  // cursorShown_ when the window's cursor is hidden (the model's rows and columns are 1-based).
  static constexpr Cursor kHidden{0, 0};

  ConsoleWindow& window_;
  Screen painted_;
  ConsoleSize paintedSize_;
  Cursor cursorShown_ = kHidden;  // where the last paint put the window's cursor
  bool everythingStale_ = true;
};

}  // namespace zovida
