#include "terminal/terminal_painter.h"

#include <curses.h>

#include <algorithm>
#include <string>

#include "screen/ascii.h"
#include "screen/glyphs.h"
#include "screen/small_window_notice.h"

namespace zovida {

void TerminalPainter::paint(const Screen& screen) {
  const bool fits = LINES >= kScreenRows && COLS >= kScreenColumns;
  const int rows = fits ? kScreenRows : std::max(0, LINES - 1);
  const int columns = std::min(COLS, kScreenColumns);
  if (everythingStale_) {
    werase(stdscr);
    if (!fits) drawNotice();
  }
  const Screen before = painted_;
  painted_ = screen;
  for (int row = 1; row <= rows; ++row) {
    if (everythingStale_ || screen.row(row) != before.row(row)) drawRow(row, columns);
  }
  everythingStale_ = false;
  const Cursor cursor = screen.cursor();
  if (cursor.row <= rows && cursor.column <= columns) {
    curs_set(1);
    wmove(stdscr, cursor.row - 1, cursor.column - 1);
  } else {
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalPainter::repaintAll() {
  everythingStale_ = true;
  clearok(curscr, TRUE);
  paint(Screen(painted_));
}

// With scrolling off (the default, kept by the session), the bottom-right cell is stored without
// moving past it, and ncurses draws that cell without making the terminal scroll.
void TerminalPainter::drawRow(int row, int columns) {
  const std::string_view bytes = painted_.row(row);
  for (int column = 0; column < columns; ++column) {
    const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(column)]);
    if (utf8_) {
      const wchar_t glyph[2] = {static_cast<wchar_t>(glyphCodePoint(byte)), L'\0'};
      cchar_t cell;
      setcchar(&cell, glyph, A_NORMAL, 0, nullptr);
      mvwadd_wch(stdscr, row - 1, column, &cell);
    } else {
      mvwaddch(stdscr, row - 1, column, static_cast<chtype>(asciiLookAlike(byte)));
    }
  }
}

void TerminalPainter::drawNotice() {
  mvwaddstr(stdscr, LINES - 1, 0, smallWindowNotice("Terminal", COLS, LINES).c_str());
}

}  // namespace zovida
