#include "checks/area_table.h"

#include <cstring>
#include <functional>

#include "checks/numeric_value.h"

namespace zovida {
namespace {

constexpr std::size_t kInlineBytes = 7;
constexpr std::uint64_t kInArena = std::uint64_t{1} << 63;
constexpr std::size_t kFirstCapacity = 64;
constexpr std::uint32_t kLineAside = 0xFFFFFFFF;

// A key of at most 7 bytes, its length in the top byte (below 0x80, so never kInArena).
std::uint64_t inlineWord(std::string_view key) {
  std::uint64_t word = 0;
  std::memcpy(&word, key.data(), key.size());
  return word | (std::uint64_t{key.size()} << 56);
}

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

}  // namespace

std::uint64_t AreaTable::hashOf(std::uint64_t word) const {
  if ((word & kInArena) == 0) return mix(word);
  const std::size_t offset = word & ~kInArena;
  std::uint64_t length = 0;
  std::memcpy(&length, arena_.data() + offset, sizeof length);
  return mix(std::hash<std::string_view>{}(
      std::string_view(arena_.data() + offset + sizeof length, length)));
}

bool AreaTable::matches(std::uint64_t word) const {
  if (key_.size() <= kInlineBytes) return word == inlineWord_;
  if ((word & kInArena) == 0) return false;
  const std::size_t offset = word & ~kInArena;
  std::uint64_t length = 0;
  std::memcpy(&length, arena_.data() + offset, sizeof length);
  return std::string_view(arena_.data() + offset + sizeof length, length) == key_;
}

std::uint64_t AreaTable::storeKey() {
  if (key_.size() <= kInlineBytes) return inlineWord_;
  const std::uint64_t offset = arena_.size();
  const std::uint64_t length = key_.size();
  arena_.append(reinterpret_cast<const char*>(&length), sizeof length);
  arena_.append(key_);
  return kInArena | offset;
}

void AreaTable::grow() {
  std::vector<Slot> old(slots_.empty() ? kFirstCapacity : slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    std::size_t i = hashOf(slot.word()) & mask;
    while (slots_[i].line != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

EarlierLines AreaTable::hold(std::string_view areaNumber, long line) {
  assignNumericKey(areaNumber, key_);
  if (key_.size() <= kInlineBytes) inlineWord_ = inlineWord(key_);
  const std::uint64_t hash =
      key_.size() <= kInlineBytes ? mix(inlineWord_) : mix(std::hash<std::string_view>{}(key_));
  if ((used_ + 1) * 16 > slots_.size() * 13) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i].line != 0; i = (i + 1) & mask) {
    const std::uint64_t word = slots_[i].word();
    if (!matches(word)) continue;
    const long first = slots_[i].line == kLineAside ? firstLinesAside_.at(word) : slots_[i].line;
    std::vector<long>& more = laterTwins_[word];
    more.push_back(line);
    return EarlierLines{first, std::span<const long>(more.data(), more.size() - 1)};
  }
  const std::uint64_t word = storeKey();
  const bool aside = line >= static_cast<long>(kLineAside);
  if (aside) firstLinesAside_.emplace(word, line);
  slots_[i] = Slot{static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word >> 32),
                   aside ? kLineAside : static_cast<std::uint32_t>(line)};
  ++used_;
  return {};
}

std::size_t AreaTable::bytesHeld() const {
  std::size_t bytes = slots_.capacity() * sizeof(Slot) + arena_.capacity();
  for (const auto& [first, more] : laterTwins_)
    bytes += sizeof first + more.capacity() * sizeof(long);
  return bytes;
}

}  // namespace zovida
