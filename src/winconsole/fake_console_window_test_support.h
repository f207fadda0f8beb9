// Test support: a console window in memory, its rows as UTF-16 cells, counting row writes and
// cursor settings.
#pragma once

#include <string>
#include <vector>

#include "winconsole/console_window.h"

namespace zovida::harness {

class FakeConsoleWindow : public ConsoleWindow {
 public:
  explicit FakeConsoleWindow(ConsoleSize size) { resize(size); }

  // The window as the user would see it after resizing: blank, cursor hidden.
  void resize(ConsoleSize size) {
    size_ = size;
    rows_.assign(static_cast<std::size_t>(size.rows),
                 std::u16string(static_cast<std::size_t>(size.columns), u'#'));
    cursorShown_ = false;
  }
  ConsoleSize size() override { return size_; }
  void writeRow(int row, std::u16string_view cells) override {
    ++rowWrites;
    rows_.at(static_cast<std::size_t>(row)).replace(0, cells.size(), cells);
  }
  void showCursor(int row, int column) override {
    ++cursorSets;
    cursorShown_ = true;
    cursorRow_ = row;
    cursorColumn_ = column;
  }
  void hideCursor() override {
    ++cursorSets;
    cursorShown_ = false;
  }

  // Every row, trailing blanks removed.
  std::vector<std::u16string> shown() const {
    std::vector<std::u16string> rows = rows_;
    for (std::u16string& row : rows) row.erase(row.find_last_not_of(u' ') + 1);
    return rows;
  }
  // "hidden", or "row,column" (1-based).
  std::string cursor() const {
    if (!cursorShown_) return "hidden";
    return std::to_string(cursorRow_ + 1) + "," + std::to_string(cursorColumn_ + 1);
  }

  int rowWrites = 0;
  int cursorSets = 0;

 private:
  ConsoleSize size_;
  std::vector<std::u16string> rows_;
  bool cursorShown_ = false;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace zovida::harness
