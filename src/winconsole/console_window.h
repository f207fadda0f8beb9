// ConsoleWindow: what the console front end does with a console's visible window, so that the
// painter can be tested on a fake: its size, a row of cells written from its left edge, and the
// cursor. Rows and columns are 0-based; a cell is one UTF-16 code unit (every glyph of the
// screen model is one).
#pragma once

#include <string_view>

namespace zovida {

struct ConsoleSize {
  int columns = 0;
  int rows = 0;
  bool operator==(const ConsoleSize&) const = default;
};

// Rows and the cursor are placed in the window where size() last found it, so that a paint asks
// the console where its window is only once (under wine each question is a round trip to the
// console's process, costlier than a row written).
class ConsoleWindow {
 public:
  virtual ~ConsoleWindow() = default;
  virtual ConsoleSize size() = 0;
  // REQUIRES: 0 <= row < size().rows, cells.size() <= size().columns.
  virtual void writeRow(int row, std::u16string_view cells) = 0;
  virtual void showCursor(int row, int column) = 0;
  virtual void hideCursor() = 0;
};

}  // namespace zovida
