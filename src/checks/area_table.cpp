#include "checks/area_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

#include "checks/numeric_value.h"

namespace zovida {
namespace {

constexpr std::size_t kInlineBytes = 7;
constexpr std::uint64_t kInArena = std::uint64_t{1} << 63;
constexpr std::size_t kFirstCapacity = 64;
constexpr std::size_t kDenseSpread = 8;
// Plain digits of up to 19 bytes are below 10^19, so a word holds their value.
constexpr std::size_t kMostPlainDigits = 19;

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

// The whole number a key stands for (nibbles: sign, digits, terminator, exponent sign, exponent
// digits), or nothing for a fraction, a negative number or one of 10^19 or more (a short key such
// as 1E64 can stand for a number far beyond 64 bits).
std::optional<std::uint64_t> wholeNumberOf(std::string_view key) {
  const std::size_t nibbles = 2 * key.size();
  const auto nibble = [key](std::size_t i) {
    const auto byte = static_cast<unsigned char>(key[i / 2]);
    return i % 2 == 0 ? unsigned{byte} >> 4 : unsigned{byte} & 0xF;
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
  if (exponent < digits || exponent > kMostPlainDigits) return std::nullopt;
  for (; digits < exponent; ++digits) value *= 10;
  return value;
}

template <typename Slot, typename Matches>
Slot& slotFor(std::vector<Slot>& slots, std::uint64_t hash, Matches matches) {
  const std::size_t mask = slots.size() - 1;
  std::size_t i = hash & mask;
  while (slots[i].line != 0 && !matches(slots[i].word())) i = (i + 1) & mask;
  return slots[i];
}

template <typename Slot>
Slot& emptySlotFor(std::vector<Slot>& slots, std::uint64_t hash) {
  return slotFor(slots, hash, [](std::uint64_t) { return false; });
}

}  // namespace

EarlierLines AreaTable::Slots::twin(std::uint64_t word, std::uint32_t slotLine, std::int64_t line) {
  const std::int64_t first = slotLine == kLineAside ? firstLinesAside.at(word) : slotLine;
  std::vector<std::int64_t>& more = laterTwins[word];
  more.push_back(line);
  return EarlierLines{first, std::span<const std::int64_t>(more.data(), more.size() - 1)};
}

std::uint32_t AreaTable::Slots::firstLine(std::uint64_t word, std::int64_t line) {
  if (line < static_cast<std::int64_t>(kLineAside)) return static_cast<std::uint32_t>(line);
  firstLinesAside.emplace(word, line);
  return kLineAside;
}

template <typename HashOf>
void AreaTable::makeRoom(Slots& table, HashOf hashOf) {
  if ((table.used + 1) * 16 <= table.slots.size() * 13) return;
  std::vector<Slot> old(table.slots.empty() ? kFirstCapacity : table.slots.size() * 2);
  old.swap(table.slots);
  for (const Slot& slot : old) {
    if (slot.line != 0) emptySlotFor(table.slots, hashOf(slot.word())) = slot;
  }
}

std::uint64_t AreaTable::hashOfKeyWord(std::uint64_t word) const {
  if ((word & kInArena) == 0) return mix(word);
  const std::size_t offset = word & ~kInArena;
  std::uint64_t length = 0;
  std::memcpy(&length, arena_.data() + offset, sizeof length);
  return mix(std::hash<std::string_view>{}(
      std::string_view(arena_.data() + offset + sizeof length, length)));
}

bool AreaTable::keyMatches(std::uint64_t word) const {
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

void AreaTable::extendDense(std::uint64_t number) {
  // Only while at least one in eight of the numbers below the new end is held. Checked first on
  // the number itself, so a huge one never doubles the size past 64 bits.
  const std::size_t limit = kDenseSpread * (distinctValues() + 1);
  if (number >= limit) return;
  std::uint64_t size = std::max<std::uint64_t>(denseEnd_ * 2, kFirstCapacity);
  while (size <= number) size *= 2;
  if (size > limit) return;
  denseEnd_ = size;
  denseChunks_.resize((size + kChunkMask) >> kChunkBits);
  // The whole numbers that the dense range now covers leave the hash table, with their lines.
  std::vector<Slot> old(wholes_.slots.size());
  old.swap(wholes_.slots);
  wholes_.used = 0;
  for (const Slot& slot : old) {
    if (slot.line == 0) continue;
    if (slot.word() < size) {
      denseFirstLine(slot.word()) = slot.line;
      ++denseUsed_;
    } else {
      emptySlotFor(wholes_.slots, mix(slot.word())) = slot;
      ++wholes_.used;
    }
  }
}

std::uint32_t& AreaTable::denseFirstLine(std::uint64_t number) {
  std::unique_ptr<std::uint32_t[]>& chunk = denseChunks_[number >> kChunkBits];
  if (!chunk) {
    chunk = std::make_unique<std::uint32_t[]>(kChunkSize);  // zeros: none held
    ++chunksUsed_;
  }
  return chunk[number & kChunkMask];
}

EarlierLines AreaTable::holdWhole(std::uint64_t number, std::int64_t line) {
  if (number >= denseEnd_) extendDense(number);
  if (number < denseEnd_) {
    std::uint32_t& first = denseFirstLine(number);
    if (first != 0) return wholes_.twin(number, first, line);
    first = wholes_.firstLine(number, line);
    ++denseUsed_;
    return {};
  }
  makeRoom(wholes_, mix);
  Slot& slot =
      slotFor(wholes_.slots, mix(number), [number](std::uint64_t n) { return n == number; });
  if (slot.line != 0) return wholes_.twin(number, slot.line, line);
  slot = Slot{static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(number >> 32),
              wholes_.firstLine(number, line)};
  ++wholes_.used;
  return {};
}

EarlierLines AreaTable::holdKey(std::int64_t line) {
  const bool inlineKey = key_.size() <= kInlineBytes;
  if (inlineKey) inlineWord_ = inlineWord(key_);
  const std::uint64_t hash =
      inlineKey ? mix(inlineWord_) : mix(std::hash<std::string_view>{}(key_));
  makeRoom(others_, [this](std::uint64_t word) { return hashOfKeyWord(word); });
  Slot& slot =
      slotFor(others_.slots, hash, [this](std::uint64_t word) { return keyMatches(word); });
  if (slot.line != 0) return others_.twin(slot.word(), slot.line, line);
  const std::uint64_t word = storeKey();
  slot = Slot{static_cast<std::uint32_t>(word), static_cast<std::uint32_t>(word >> 32),
              others_.firstLine(word, line)};
  ++others_.used;
  return {};
}

EarlierLines AreaTable::holdOtherwise(std::string_view areaNumber, std::int64_t line) {
  std::uint64_t number = 0;
  if (areaNumber.size() <= kMostPlainDigits && !areaNumber.empty() &&
      (shortPlainNumber(areaNumber, number) || digitsValue(areaNumber, number))) {
    return holdWhole(number, line);
  }
  assignNumericKey(areaNumber, key_);
  if (const auto whole = wholeNumberOf(key_)) return holdWhole(*whole, line);
  return holdKey(line);
}

std::size_t AreaTable::bytesHeld() const {
  std::size_t bytes = chunksUsed_ * kChunkSize * sizeof(std::uint32_t) +
                      denseChunks_.capacity() * sizeof(denseChunks_[0]) +
                      (wholes_.slots.capacity() + others_.slots.capacity()) * sizeof(Slot) +
                      arena_.capacity();
  for (const Slots* table : {&wholes_, &others_}) {
    for (const auto& [first, more] : table->laterTwins) {
      bytes += sizeof first + more.capacity() * sizeof(std::int64_t);
    }
  }
  return bytes;
}

}  // namespace zovida
