#include "winconsole/console_painter.h"

#include <algorithm>
#include <string>

#include "screen/glyphs.h"
#include "screen/small_window_notice.h"

namespace zovida {

void ConsolePainter::paint(const Screen& screen) {
  const ConsoleSize size = window_.size();
  if (size != paintedSize_) everythingStale_ = true;
  const bool fits = size.rows >= kScreenRows && size.columns >= kScreenColumns;
  const int rows = fits ? kScreenRows : std::max(0, size.rows - 1);
  const int columns = std::min(size.columns, kScreenColumns);
  if (everythingStale_) {
    const std::u16string blank(static_cast<std::size_t>(std::max(0, size.columns)), u' ');
    for (int row = 0; row < size.rows; ++row) window_.writeRow(row, blank);
    if (!fits) drawNotice(size);
  }
  const Screen before = painted_;
  painted_ = screen;
  for (int row = 1; row <= rows; ++row) {
    if (everythingStale_ || screen.row(row) != before.row(row)) drawRow(row, columns);
  }
  const Cursor cursor = screen.cursor();
  const Cursor shown = cursor.row <= rows && cursor.column <= columns ? cursor : kHidden;
  if (everythingStale_ || shown != cursorShown_) {
    if (shown == kHidden) {
      window_.hideCursor();
    } else {
      window_.showCursor(cursor.row - 1, cursor.column - 1);
    }
    cursorShown_ = shown;
  }
  everythingStale_ = false;
  paintedSize_ = size;
}

void ConsolePainter::repaintAll() {
  everythingStale_ = true;
  paint(Screen(painted_));
}

void ConsolePainter::drawRow(int row, int columns) {
  const std::string_view bytes = painted_.row(row).substr(0, static_cast<std::size_t>(columns));
  std::u16string cells;
  cells.reserve(bytes.size());
  for (const char byte : bytes) {
    cells += static_cast<char16_t>(glyphCodePoint(static_cast<unsigned char>(byte)));
  }
  window_.writeRow(row - 1, cells);
}

void ConsolePainter::drawNotice(ConsoleSize size) {
  if (size.rows <= 0) return;
  const std::string notice = smallWindowNotice("Console window", size.columns, size.rows);
  window_.writeRow(size.rows - 1, std::u16string(notice.begin(), notice.end()));
}

}  // namespace zovida
