#include "dos/ranked_names.h"

#include <algorithm>
#include <iterator>

namespace zovida {

const RankedNames::Packed& RankedNames::at(std::size_t rank) const {
  const auto block = std::upper_bound(firstRanks_.begin(), firstRanks_.end(), rank) - 1;
  const auto index = static_cast<std::size_t>(block - firstRanks_.begin());
  return blocks_[index][rank - *block];
}

void RankedNames::insert(const Packed& name) {
  ++size_;
  if (blocks_.empty()) {
    blocks_.push_back({name});
    firstRanks_.push_back(0);
    return;
  }
  // The first block whose last name sorts after name, or the last block.
  auto block = std::upper_bound(
      blocks_.begin(), blocks_.end(), name,
      [](const Packed& value, const std::vector<Packed>& names) { return value < names.back(); });
  if (block == blocks_.end()) --block;
  block->insert(std::upper_bound(block->begin(), block->end(), name), name);
  auto index = static_cast<std::size_t>(block - blocks_.begin());
  if (block->size() > kMostInBlock) {
    std::vector<Packed> upper(block->begin() + kMostInBlock / 2, block->end());
    block->resize(kMostInBlock / 2);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
    firstRanks_.insert(firstRanks_.begin() + static_cast<std::ptrdiff_t>(index) + 1, 0);
  }
  for (++index; index < blocks_.size(); ++index) {
    firstRanks_[index] = firstRanks_[index - 1] + blocks_[index - 1].size();
  }
}

}  // namespace zovida
