// The final screen as text for the normal screen of a terminal or console, printed once it is
// restored: the rows down to the last one that holds text or the cursor, each as glyphs (UTF-8,
// or ASCII look-alikes) with trailing blanks removed and a line end. When the cursor stands at
// column 1 its row is left for the shell prompt, as the DOS prompt would appear there.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "screen/glyphs.h"
#include "screen/screen.h"
#include "screen/ascii.h"

namespace zovida {

std::string finalScreenText(const Screen& screen, bool utf8);

// Calls out with the pieces of that text in order, allocating nothing, so that a signal handler
// can use it (once the glyph table is built: glyphUtf8 has been called).
template <typename Out>
void writeFinalScreen(const Screen& screen, bool utf8, Out&& out) {
  const auto shownBlank = [utf8](unsigned char byte) {
    return utf8 ? glyphCodePoint(byte) == U' ' : asciiLookAlike(byte) == ' ';
  };
  int shownLength[kScreenRows] = {};
  int lastRow = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = kScreenColumns; column >= 1; --column) {
      if (!shownBlank(screen.at(row, column))) {
        shownLength[row - 1] = column;
        lastRow = row;
        break;
      }
    }
  }
  const Cursor cursor = screen.cursor();
  lastRow = std::clamp(std::max(lastRow, cursor.column == 1 ? cursor.row - 1 : cursor.row), 0,
                       kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    for (int column = 1; column <= shownLength[row - 1]; ++column) {
      const unsigned char byte = screen.at(row, column);
      if (utf8) {
        out(glyphUtf8(byte));
      } else {
        const char lookAlike = asciiLookAlike(byte);
        out(std::string_view(&lookAlike, 1));
      }
    }
    out(std::string_view("\n"));
  }
}

}  // namespace zovida
