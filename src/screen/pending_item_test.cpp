// Screen::printItemAt writes the progress counter's cells only when the screen is looked at or
// changed otherwise. Held against the eager form, moveTo and printText, on whole screens: random
// runs of counters (across the shrink from 9999999 to 1E+7 and the changing lengths of the
// exponent form), other items of up to 16 bytes (the empty one too) at the same and other places,
// near the last column and on the bottom row, text, line ends, moves and clears, compared at
// random moments.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "screen/number_item.h"
#include "screen/screen.h"

namespace zovida {
namespace {

TEST(PendingItem, LazyScreenEqualsTheEagerOne) {
  std::mt19937 random(80);
  const auto pick = [&random](int count) { return static_cast<int>(random() % count); };
  const std::int64_t counterStarts[] = {0, 95, 9'999'990, 10'000'000, 12'344'990, 99'999'990};
  for (int round = 0; round < 300; ++round) {
    Screen lazy;
    Screen eager;
    CountingNumberItem counter(counterStarts[pick(std::size(counterStarts))]);
    const Cursor places[] = {{4, 25}, {pick(25) + 1, pick(80) + 1}, {25, 70 + pick(11)}};
    Cursor place = places[pick(3)];
    for (int step = 0; step < 400; ++step) {
      const int choice = pick(100);
      if (choice < 80) {
        ShortItem item;
        if (choice < 75) {
          item = counter.next();
        } else {
          item.length = static_cast<std::size_t>(pick(ShortItem::kRoom + 1));
          item.bytes.fill(static_cast<char>('a' + pick(26)));
        }
        lazy.printItemAt(place, item);
        eager.moveTo(place);
        eager.printText(item.text());
      } else if (choice < 85) {
        const std::string text(pick(100), static_cast<char>('a' + pick(26)));
        lazy.printText(text);
        eager.printText(text);
      } else if (choice < 90) {
        lazy.lineEnd();
        eager.lineEnd();
      } else if (choice < 95) {
        place = places[pick(3)];
      } else if (choice < 98) {
        const Cursor to{pick(25) + 1, pick(80) + 1};
        lazy.moveTo(to);
        eager.moveTo(to);
      } else {
        lazy.clear();
        eager.clear();
      }
      ASSERT_EQ(lazy.cursor(), eager.cursor());
      if (pick(8) == 0) {
        // Looking at one row, then at the whole screen.
        const int row = pick(25) + 1;
        ASSERT_EQ(lazy.row(row), eager.row(row)) << "round " << round << " step " << step;
        ASSERT_TRUE(lazy == eager) << "round " << round << " step " << step;
      }
    }
    ASSERT_TRUE(lazy == eager) << "round " << round;
  }
}

}  // namespace
}  // namespace zovida
