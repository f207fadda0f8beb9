#include "checks/area_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>

#include "checks/numeric_value.h"

namespace zovida {
namespace {

constexpr std::size_t kInlineBytes = 7;
constexpr std::uint64_t kInArena = std::uint64_t{1} << 63;
constexpr std::size_t kFirstCapacity = 64;
constexpr std::size_t kDenseSpread = 4;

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

// The whole number an inline key stands for (nibbles: sign, digits, terminator, exponent sign,
// exponent digits), or nothing for a fraction, a negative number or one of 20 digits or more
// (a short key such as 1E64 can stand for a number far beyond 64 bits).
std::optional<std::uint64_t> wholeNumberOf(std::uint64_t word) {
  const std::size_t nibbles = 2 * static_cast<std::size_t>(word >> 56);
  const auto nibble = [word](std::size_t i) {
    const auto byte = static_cast<unsigned>((word >> (8 * (i / 2))) & 0xFF);
    return i % 2 == 0 ? byte >> 4 : byte & 0xF;
  };
  if (nibbles == 0) return 0;
  if (nibble(0) != 0) return std::nullopt;
  std::uint64_t value = 0;
  std::size_t digits = 0;
  std::size_t i = 1;
  for (; i < nibbles && nibble(i) != 0xF; ++i, ++digits) value = value * 10 + nibble(i);
  if (i + 1 >= nibbles || nibble(i + 1) != 0) return std::nullopt;
  std::size_t exponent = 0;
  for (i += 2; i < nibbles && nibble(i) != 0xF; ++i) exponent = exponent * 10 + nibble(i);
  if (exponent < digits || exponent > 19) return std::nullopt;
  for (; digits < exponent; ++digits) value *= 10;
  return value;
}

// The inline key word of a whole number, as the general key of its digits gives it.
std::uint64_t wordOfNumber(std::uint64_t number, std::string& key) {
  assignNumericKey(std::to_string(number), key);
  return inlineWord(key);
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

void AreaTable::extendDense(std::uint64_t number) {
  // Only while at least one in four of the numbers below the new end is held. Checked first on
  // the number itself, so a huge one never doubles the size past 64 bits.
  const std::size_t limit = kDenseSpread * (distinctValues() + 1);
  if (number >= limit) return;
  std::size_t size = std::max<std::size_t>(dense_.size() * 2, kFirstCapacity);
  while (size <= number) size *= 2;
  if (size > limit) return;
  dense_.resize(size, 0);
  // The whole numbers that the dense range now covers leave the hash table.
  std::vector<Slot> old(slots_.size());
  old.swap(slots_);
  used_ = 0;
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    if ((slot.word() & kInArena) == 0) {
      if (const auto held = wholeNumberOf(slot.word()); held && *held < size) {
        dense_[*held] = slot.line;
        ++denseUsed_;
        continue;
      }
    }
    std::size_t i = hashOf(slot.word()) & mask;
    while (slots_[i].line != 0) i = (i + 1) & mask;
    slots_[i] = slot;
    ++used_;
  }
}

EarlierLines AreaTable::holdDense(std::uint64_t number, std::int64_t line) {
  std::uint32_t& first = dense_[number];
  // The side maps are keyed by the key word, which only their rare users need.
  if (first == 0) {
    const bool aside = line >= static_cast<std::int64_t>(kLineAside);
    if (aside) firstLinesAside_.emplace(wordOfNumber(number, key_), line);
    first = aside ? kLineAside : static_cast<std::uint32_t>(line);
    ++denseUsed_;
    return {};
  }
  const std::uint64_t word = wordOfNumber(number, key_);
  const std::int64_t firstLine = first == kLineAside ? firstLinesAside_.at(word) : first;
  std::vector<std::int64_t>& more = laterTwins_[word];
  more.push_back(line);
  return EarlierLines{firstLine, std::span<const std::int64_t>(more.data(), more.size() - 1)};
}

EarlierLines AreaTable::holdOtherwise(std::string_view areaNumber, std::int64_t line) {
  if (std::uint64_t number = 0; shortPlainNumber(areaNumber, number)) {
    if (number >= dense_.size()) extendDense(number);
    if (number < dense_.size()) return holdDense(number, line);
  }
  assignNumericKey(areaNumber, key_);
  if (key_.size() <= kInlineBytes) {
    inlineWord_ = inlineWord(key_);
    if (const auto number = wholeNumberOf(inlineWord_)) {
      if (*number >= dense_.size()) extendDense(*number);
      if (*number < dense_.size()) return holdDense(*number, line);
    }
  }
  const std::uint64_t hash =
      key_.size() <= kInlineBytes ? mix(inlineWord_) : mix(std::hash<std::string_view>{}(key_));
  if ((used_ + 1) * 16 > slots_.size() * 13) grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i].line != 0; i = (i + 1) & mask) {
    const std::uint64_t word = slots_[i].word();
    if (!matches(word)) continue;
    const std::int64_t first =
        slots_[i].line == kLineAside ? firstLinesAside_.at(word) : slots_[i].line;
    std::vector<std::int64_t>& more = laterTwins_[word];
    more.push_back(line);
    return EarlierLines{first, std::span<const std::int64_t>(more.data(), more.size() - 1)};
  }
  const std::uint64_t word = storeKey();
  const bool aside = line >= static_cast<std::int64_t>(kLineAside);
  if (aside) firstLinesAside_.emplace(word, line);
  slots_[i] = Slot{static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word >> 32),
                   aside ? kLineAside : static_cast<std::uint32_t>(line)};
  ++used_;
  return {};
}

std::size_t AreaTable::bytesHeld() const {
  std::size_t bytes = slots_.capacity() * sizeof(Slot) + arena_.capacity() +
                      dense_.capacity() * sizeof(std::uint32_t);
  for (const auto& [first, more] : laterTwins_)
    bytes += sizeof first + more.capacity() * sizeof(std::int64_t);
  return bytes;
}

}  // namespace zovida
