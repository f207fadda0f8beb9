// An empty board name may come as a view without data (a name of only blanks, trimmed): it is
// held and looked up like any other name. The sanitizer build shows a copy from its null data.
#include <gtest/gtest.h>

#include <string_view>

#include "hostcfg/host_board_list.h"

namespace zovida {
namespace {

TEST(HostBoardListEmptyName, AViewWithoutDataIsHeld) {
  HostBoardList list;
  list.add("General");
  EXPECT_FALSE(list.holds(std::string_view{}));
  list.add(std::string_view{});
  EXPECT_TRUE(list.holds(std::string_view{}));
  EXPECT_TRUE(list.holds(""));
  EXPECT_EQ(list.boardCount(), 2u);
}

}  // namespace
}  // namespace zovida
