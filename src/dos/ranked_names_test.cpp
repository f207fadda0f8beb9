#include "dos/ranked_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zovida {
namespace {

// Names inserted in a random order, many of them equal, are reached by rank in sorted order,
// across the splits of many blocks.
TEST(RankedNames, ReachesEveryNameByItsRankInOrder) {
  std::mt19937 random(20270102);
  std::vector<RankedNames::Packed> inserted;
  RankedNames names;
  for (int i = 0; i < 20000; ++i) {
    const RankedNames::Packed name{random() % 3000, random() % 2};
    names.insert(name);
    inserted.push_back(name);
    if (i % 4999 == 0 || i == 19999) {
      std::vector<RankedNames::Packed> sorted = inserted;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(names.size(), sorted.size());
      for (std::size_t rank = 0; rank < sorted.size(); ++rank) {
        ASSERT_EQ(names.at(rank), sorted[rank]) << rank;
      }
    }
  }
}

}  // namespace
}  // namespace zovida
