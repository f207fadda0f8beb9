// Screen: the 80x25 text screen as plain data. Cells hold code-page-437 bytes; the cursor is
// 1-based. Printing follows the console rules of the checker:
//  - writing into column 80 moves the cursor to column 1 of the next row (scrolling at the bottom);
//  - an item that would run past column 80 and is at most 80 long starts on the next row;
//    a longer item is printed from where the cursor stands and wraps;
//  - a line end moves to column 1 of the next row; on row 25 the screen scrolls up instead.
// Every front end shows this model; none keeps its own idea of the screen.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "screen/short_item.h"

namespace zovida {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cursor {
  int row = 1;
  int column = 1;
  // One comparison of the two as a word: the progress counter's place is compared for every line.
  bool operator==(const Cursor& other) const {
    return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
  }
};

class Screen {
 public:
  Screen();

  // Fills every cell with a blank and puts the cursor at row 1, column 1.
  void clear();
  // REQUIRES: 1 <= row <= 25, 1 <= column <= 80.
  void moveTo(Cursor position);
  Cursor cursor() const { return cursor_; }

  // Prints bytes as one text item (the fit rule above), with no line end.
  void printText(std::string_view bytes);
  // Prints the number item of value: a blank or "-", the digits, a blank.
  void printNumber(double value);
  void lineEnd();
  // Does what moveTo(position) and printText(item.text()) do. The progress counter prints one
  // item for every line, at the same place and each at least as long as the one before: while an
  // item ends before column 80, its cells are written only when the screen is next looked at or
  // changed otherwise, unless a later item covers them first.
  void printItemAt(Cursor position, const ShortItem& item) {
    // Inline for the usual case: the counter again at its place, as long as the pending one. With
    // nothing pending, an empty item there is the move alone, which this is too (afterPending_ is
    // then pendingAt_).
    if (item.length == pending_.length && position == pendingAt_) [[likely]] {
      pending_.bytes = item.bytes;
      cursor_ = afterPending_;
      return;
    }
    printItemAtOtherwise(position, item);
  }

  // REQUIRES: 1 <= row <= 25, 1 <= column <= 80.
  unsigned char at(int row, int column) const {
    settle();
    return cells_[index(row, column)];
  }
  // The 80 bytes of a row.
  std::string_view row(int row) const;

  // Only the cells and the cursor make up what is seen.
  bool operator==(const Screen& other) const {
    settle();
    other.settle();
    return cells_ == other.cells_ && cursor_ == other.cursor_;
  }

 private:
  static int index(int row, int column) { return (row - 1) * kScreenColumns + (column - 1); }
  void put(unsigned char byte);
  void scrollUp();
  // Writes the cells of the pending item, if there is one. Const, as what is seen is the same.
  void settle() const {
    if (pending_.length != 0) writePending();
  }
  void writePending() const;
  void dropPending() const {
    pending_.length = 0;
    afterPending_ = pendingAt_;
  }
  void printItemAtOtherwise(Cursor position, const ShortItem& item);

  mutable std::array<unsigned char, kScreenRows * kScreenColumns> cells_;
  Cursor cursor_;
  // An item printed at pendingAt_ whose cells are not written yet (none while its length is 0);
  // the cursor is already after it.
  mutable ShortItem pending_;
  Cursor pendingAt_;
  mutable Cursor afterPending_;  // pendingAt_ moved on by the pending item's length
};

}  // namespace zovida
