#include "hostcfg/host_board_list.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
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

// Names drawn from three bytes, NUL among them, differ in a byte or two: any byte the packing
// missed would let two of them pass for each other.
TEST(HostBoardList, HoldsWhatAPlainSetHolds) {
  std::mt19937 random(17);
  const auto name = [&](std::size_t longest) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, longest)(random), 'a');
    for (char& c : text) c = "ab\0"[std::uniform_int_distribution<int>(0, 2)(random)];
    return text;
  };
  for (int list = 0; list < 200; ++list) {
    HostBoardList boards;
    std::set<std::string> plain;
    for (int i = 0; i < 64; ++i) {
      const std::string added = name(kHostBoardNameSize);
      boards.add(added);
      plain.insert(added);
    }
    for (int i = 0; i < 500; ++i) {
      const std::string asked = name(kHostBoardNameSize + 2);
      EXPECT_EQ(boards.holds(asked), plain.count(asked) == 1) << '"' << asked << '"';
    }
  }
}

}  // namespace
}  // namespace zovida
