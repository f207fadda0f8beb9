#include "hostcfg/host_board_list.h"

#include <gtest/gtest.h>

#include <string>

namespace zovida {
namespace {

TEST(HostBoardList, HoldsComparesWholeNamesWithCase) {
  HostBoardList list;
  list.add("General");
  list.add("Fido");
  list.add(std::string("Zero\0", 5));
  list.add("Sixteen_Letters!");
  EXPECT_TRUE(list.holds("General"));
  EXPECT_TRUE(list.holds(std::string("Zero\0", 5)));
  EXPECT_FALSE(list.holds("Zero"));
  EXPECT_TRUE(list.holds("Sixteen_Letters!"));
  EXPECT_FALSE(list.holds("Sixteen_Letters!!"));
  EXPECT_FALSE(list.holds(""));
  EXPECT_FALSE(list.holds("general"));
  EXPECT_FALSE(list.holds("General "));
  EXPECT_FALSE(list.holds("Gen"));
}

}  // namespace
}  // namespace zovida
