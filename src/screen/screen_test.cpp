/*
 * Checks where text and cursor end up at the right and bottom edges of the screen. Whole screens
 * are compared as snapshots padded to 25 rows, so a stray glyph on another row fails too.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/screen_test_support.h"
#include "screen/headless.h"

namespace zovida {
namespace {

using harness::screenOf;

// 79 bytes leave the cursor waiting in column 80; the wrap comes with the byte written there, not
// with the one after it.
TEST(Screen, WritingColumn80MovesToTheNextRow) {
  Screen screen;
  screen.printText(std::string(79, 'a'));
  EXPECT_EQ(screen.cursor(), (Cursor{1, 80}));
  screen.printText("b");
  EXPECT_EQ(screen.cursor(), (Cursor{2, 1}));
  screen.printText("c");
  EXPECT_EQ(snapshotText(screen), screenOf({std::string(79, 'a') + "b", "c"}));
}

TEST(Screen, AnItemThatDoesNotFitStartsOnTheNextRow) {
  Screen screen;
  screen.printText(std::string(75, 'a'));
  screen.printText("123456");  // 76 + 6 - 1 > 80
  EXPECT_EQ(snapshotText(screen), screenOf({std::string(75, 'a'), "123456"}));
  EXPECT_EQ(screen.cursor(), (Cursor{2, 7}));

  Screen exact;
  exact.printText(std::string(75, 'a'));
  exact.printText("12345");  // ends in column 80: fits, and the cursor wraps
  EXPECT_EQ(snapshotText(exact), screenOf({std::string(75, 'a') + "12345"}));
  EXPECT_EQ(exact.cursor(), (Cursor{2, 1}));
}

// From column 3, 78 of the 81 bytes fill row 1 and the other 3 start row 2, leaving the cursor in
// column 4.
TEST(Screen, AnItemLongerThan80IsPrintedWhereTheCursorStandsAndWraps) {
  Screen screen;
  screen.printText("xy");
  screen.printText(std::string(81, 'b'));
  EXPECT_EQ(snapshotText(screen), screenOf({"xy" + std::string(78, 'b'), "bbb"}));
  EXPECT_EQ(screen.cursor(), (Cursor{2, 4}));

  Screen full;
  full.printText(std::string(75, 'a'));
  full.printText(std::string(80, 'c'));  // exactly 80: moves to a new row first
  EXPECT_EQ(snapshotText(full), screenOf({std::string(75, 'a'), std::string(80, 'c')}));
  EXPECT_EQ(full.cursor(), (Cursor{3, 1}));
}

TEST(Screen, LineEndOnTheBottomRowScrolls) {
  Screen screen;
  for (int row = 1; row <= 25; ++row) {
    screen.printText("row " + std::to_string(row));
    // Row 25 gets no line end here, so the single one after the loop is what scrolls "row 1" away.
    if (row < 25) screen.lineEnd();
  }
  screen.lineEnd();
  screen.printText("new");
  std::string expected;
  for (int row = 2; row <= 25; ++row) expected += "row " + std::to_string(row) + "\n";
  expected += "new\n";
  EXPECT_EQ(snapshotText(screen), expected);
  EXPECT_EQ(screen.cursor(), (Cursor{25, 4}));
}

TEST(Screen, WrapOnTheBottomRowScrolls) {
  Screen screen;
  screen.moveTo(Cursor{25, 79});
  // The text just fits (79 + 2 - 1 = 80), but filling column 80 scrolls at once, so it is found on
  // row 24, at offset 78 for column 79.
  screen.printText("ab");
  EXPECT_EQ(screen.cursor(), (Cursor{25, 1}));
  EXPECT_EQ(screen.row(24).substr(78), "ab");
}

TEST(Screen, NumberItemsFollowTheFitRule) {
  Screen screen;
  screen.moveTo(Cursor{4, 78});
  // 78 + 4 - 1 = 81, so the whole item moves down, its leading blank included, and ends with the
  // cursor in column 5.
  screen.printNumber(12);  // " 12 " does not fit in columns 78 to 80
  EXPECT_EQ(screen.cursor(), (Cursor{5, 5}));
  EXPECT_EQ(screen.row(5).substr(0, 4), " 12 ");
}

TEST(Screen, ClearBlanksEverythingAndHomesTheCursor) {
  Screen screen;
  screen.printText("abc");
  screen.moveTo(Cursor{10, 10});
  screen.clear();
  // Equality covers both the cells and the cursor, so this one comparison also proves the return
  // to row 1, column 1.
  EXPECT_EQ(screen, Screen());
}

}  // namespace
}  // namespace zovida
