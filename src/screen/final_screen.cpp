#include "screen/final_screen.h"

#include <algorithm>

#include "screen/ascii.h"
#include "screen/cp437.h"

namespace zovida {
namespace {

std::string rowText(std::string_view bytes, bool utf8) {
  std::string text = utf8 ? toUtf8(bytes) : toAsciiLookAlikes(bytes);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string finalScreenText(const Screen& screen, bool utf8) {
  std::string rows[kScreenRows];
  int lastRow = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    rows[row - 1] = rowText(screen.row(row), utf8);
    if (!rows[row - 1].empty()) lastRow = row;
  }
  const Cursor cursor = screen.cursor();
  lastRow = std::max(lastRow, cursor.column == 1 ? cursor.row - 1 : cursor.row);
  std::string text;
  for (int row = 1; row <= lastRow; ++row) text += rows[row - 1] + "\n";
  return text;
}

}  // namespace zovida
