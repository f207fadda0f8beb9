// RankedNames: names kept in order and reached by rank, for a binary search through a list
// that grows one name at a time. The names are packed into two words that sort as the names'
// bytes do. Kept in blocks of contiguous memory, so a look-up by rank costs a search through
// the blocks' first ranks, and an insertion moves at most a block's worth of names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zovida {

class RankedNames {
 public:
  using Packed = std::array<std::uint64_t, 2>;

  std::size_t size() const { return size_; }

  // The name of the given rank in byte order. REQUIRES: rank < size().
  const Packed& at(std::size_t rank) const;

  // Adds name after the names equal to it.
  void insert(const Packed& name);

 private:
  static constexpr std::size_t kMostInBlock = 1024;

  std::vector<std::vector<Packed>> blocks_;  // in order, none empty
  std::vector<std::size_t> firstRanks_;      // of each block
  std::size_t size_ = 0;
};

}  // namespace zovida
