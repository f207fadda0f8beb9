#include "screen/small_window_notice.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(SmallWindowNotice, TheLongestWordingThatFitsTheWidth) {
  const struct {
    int columns, rows;
    std::string notice;
  } cases[] = {
      {79, 25, "Terminal 79x25 is smaller than 80x25: showing the top left."},
      {59, 10, "Terminal 59x10 is smaller than 80x25: showing the top left."},
      {58, 10, "Window 58x10 < 80x25: top left shown"},
      {100, 20, "Terminal 100x20 is smaller than 80x25: showing the top left."},
      {36, 20, "Window 36x20 < 80x25: top left shown"},
      {35, 20, "35x20 < 80x25"},
      {13, 2, "13x2 < 80x25"},
      {12, 2, "12x2 < 80x25"},
      {11, 2, "11x2 < 80x2"},
      {1, 1, "1"},
      {0, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(smallWindowNotice("Terminal", c.columns, c.rows), c.notice)
        << c.columns << "x" << c.rows;
  }
}

}  // namespace
}  // namespace zovida
