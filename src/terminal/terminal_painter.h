// TerminalPainter: draws the screen model onto the ncurses screen by absolute position, each
// cell as its glyph (or its ASCII look-alike when the locale is not UTF-8), with the terminal's
// cursor where the model's cursor is. A terminal larger than 80x25 shows the screen at its top
// left; a smaller one shows what fits above a one-line notice. Only rows that changed since the
// last paint are drawn again; ncurses then sends only the cells that differ.
#pragma once

#include <array>

#include "screen/screen.h"

namespace zovida {

class TerminalPainter {
 public:
  explicit TerminalPainter(bool utf8) : utf8_(utf8) {}

  void paint(const Screen& screen);
  // The terminal's contents are unknown (after a resize or a resume): draw everything again.
  void repaintAll();
  // The screen last painted.
  const Screen& painted() const { return painted_; }
  bool utf8() const { return utf8_; }

 private:
  void drawRow(int row, int columns);
  void drawNotice();

  bool utf8_;
  Screen painted_;
  bool everythingStale_ = true;
};

}  // namespace zovida
