#include "screen/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "screen/number_item.h"

namespace zovida {

Screen::Screen() { clear(); }

void Screen::clear() {
  dropPending();  // every cell is overwritten
  cells_.fill(' ');
  cursor_ = Cursor{1, 1};
}

void Screen::moveTo(Cursor position) {
  cursor_ = position;
}

void Screen::scrollUp() {
  std::memmove(cells_.data(), cells_.data() + kScreenColumns, (kScreenRows - 1) * kScreenColumns);
  std::fill(cells_.end() - kScreenColumns, cells_.end(), ' ');
}

void Screen::lineEnd() {
  settle();
  cursor_.column = 1;
  if (cursor_.row == kScreenRows) {
    scrollUp();
  } else {
    ++cursor_.row;
  }
}

void Screen::put(unsigned char byte) {
  cells_[index(cursor_.row, cursor_.column)] = byte;
  if (cursor_.column == kScreenColumns) {
    lineEnd();
  } else {
    ++cursor_.column;
  }
}

void Screen::printText(std::string_view bytes) {
  settle();
  const auto length = static_cast<std::int64_t>(bytes.size());
  if (cursor_.column + length - 1 > kScreenColumns && length <= kScreenColumns) lineEnd();
  // Whole runs that fit the row are copied at once; only the wrap goes cell by cell.
  while (!bytes.empty()) {
    const auto room = static_cast<std::size_t>(kScreenColumns - cursor_.column);
    if (bytes.size() <= room) {
      std::memcpy(&cells_[index(cursor_.row, cursor_.column)], bytes.data(), bytes.size());
      cursor_.column += static_cast<int>(bytes.size());
      break;
    }
    std::memcpy(&cells_[index(cursor_.row, cursor_.column)], bytes.data(), room);
    cursor_.column += static_cast<int>(room);
    put(static_cast<unsigned char>(bytes[room]));
    bytes.remove_prefix(room + 1);
  }
}

void Screen::printNumber(double value) {
  char buffer[16];
  if (const std::size_t length = formatWholeNumberItem(value, buffer)) {
    printText(std::string_view(buffer, length));
  } else {
    printText(formatNumberItem(value));
  }
}

void Screen::printItemAtOtherwise(Cursor position, const ShortItem& item) {
  if (item.length == 0 || position.column + static_cast<int>(item.length) > kScreenColumns) {
    moveTo(position);
    printText(item.text());
    return;
  }
  // Same place and at least as long: the new item covers every cell of the pending one.
  if (pending_.length != 0 && (position != pendingAt_ || item.length < pending_.length)) {
    writePending();
  }
  pending_ = item;
  pendingAt_ = position;
  afterPending_ = Cursor{position.row, position.column + static_cast<int>(item.length)};
  cursor_ = afterPending_;
}

void Screen::writePending() const {
  std::memcpy(&cells_[index(pendingAt_.row, pendingAt_.column)], pending_.bytes.data(),
              pending_.length);
  dropPending();
}

std::string_view Screen::row(int row) const {
  settle();
  return std::string_view(reinterpret_cast<const char*>(&cells_[index(row, 1)]), kScreenColumns);
}

}  // namespace zovida
