// The area table: the area numbers of all MSGAREA lines seen so far, for the duplicate test.
// Every line's area number is held, without a cap, by its numeric value (checks/numeric_value.h);
// a new one is compared with all earlier ones of equal value, in line order.
//
// Cost per line does not grow with the number held, and a line touches one place in memory.
// Whole numbers below 10^19 are held by their value, however they are written: plain digits (up
// to 19) are read as the value with no key built, other forms through their key. Those below a
// bound are held in a dense array of first lines (4 bytes each) in chunks of 4096, allocated when
// first used and never copied, extended only while at least one in eight of its entries is used,
// so a number held there costs 4 to 32 bytes (no more than in the hash table below while it
// doubles) and is reached with no hash and no probe; numbers given in order walk the memory in
// order. The other whole numbers are in an open-addressing hash table keyed by value: a slot
// takes 12 bytes and at most 13/16 of the slots are used, so it holds 15 to 30 bytes per distinct
// value, 45 at most while it doubles. Every other value (a fraction, a negative number, one of
// 10^19 or more) is in a second table of the same form keyed by its key: keys of up to 7 bytes sit
// in the slot itself, longer ones go to an arena. The rare later twins of a value, and first lines
// beyond 32 bits, are kept in side maps.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/byte_words.h"

namespace zovida {

// The lines that held an area number of some value before the current one, in line order.
struct EarlierLines {
  std::int64_t first = 0;  // 0: none
  std::span<const std::int64_t> more;
};

class AreaTable {
 public:
  // Holds areaNumber for line (lines come in increasing order) and returns the earlier lines
  // whose area number has the same numeric value. The result is valid until the next call.
  EarlierLines hold(std::string_view areaNumber, std::int64_t line) {
    // Inline for the usual area number: plain digits never held before, in a dense chunk in use.
    std::uint64_t number = 0;
    if (shortPlainNumber(areaNumber, number) && number < denseEnd_ &&
        line < static_cast<std::int64_t>(kLineAside)) {
      if (std::uint32_t* const chunk = denseChunks_[number >> kChunkBits].get()) {
        std::uint32_t& first = chunk[number & kChunkMask];
        if (first == 0) {
          first = static_cast<std::uint32_t>(line);
          ++denseUsed_;
          return {};
        }
      }
    }
    return holdOtherwise(areaNumber, line);
  }

  std::size_t distinctValues() const { return denseUsed_ + wholes_.used + others_.used; }

  // Sets number to the value of plain digits of at most nine bytes; false for any other text.
  static bool shortPlainNumber(std::string_view text, std::uint64_t& number) {
    constexpr std::size_t kMaxDigits = 9;
    const std::size_t size = text.size();
    if (size - 1 >= kMaxDigits) return false;  // empty, or too long
    if (std::endian::native == std::endian::little && size <= 8) {
      return eightDigits(text, number);
    }
    return digitsValue(text, number);
  }
  // Bytes held by the table's own storage.
  std::size_t bytesHeld() const;

 private:
  // A value's word (a whole number, or a key's word) and its first line.
  struct Slot {
    std::uint32_t wordLow = 0;
    std::uint32_t wordHigh = 0;
    std::uint32_t line = 0;  // 0: empty; kLineAside: the line is in the side map
    std::uint64_t word() const { return (std::uint64_t{wordHigh} << 32) | wordLow; }
  };
  // An open-addressing table of words and the side maps of its values' other lines.
  struct Slots {
    std::vector<Slot> slots;
    std::size_t used = 0;
    std::unordered_map<std::uint64_t, std::int64_t> firstLinesAside;
    std::unordered_map<std::uint64_t, std::vector<std::int64_t>> laterTwins;
    // The lines before line of the value of word, whose first line is in slotLine; line joins
    // them.
    EarlierLines twin(std::uint64_t word, std::uint32_t slotLine, std::int64_t line);
    // The slot line for a value first held on line, noting a line beyond 32 bits aside.
    std::uint32_t firstLine(std::uint64_t word, std::int64_t line);
  };

  static constexpr std::uint32_t kLineAside = 0xFFFFFFFF;
  static constexpr int kChunkBits = 12;
  static constexpr std::uint64_t kChunkSize = std::uint64_t{1} << kChunkBits;
  static constexpr std::uint64_t kChunkMask = kChunkSize - 1;

  // shortPlainNumber of 1 to 8 bytes, on a little-endian host: the bytes as one word, checked and
  // combined eight at a time (no loop, no branch per digit).
  static bool eightDigits(std::string_view text, std::uint64_t& number) {
    const std::size_t size = text.size();
    const std::uint64_t word = sixteenBytesAsWords(text.data(), text.size())[0];  // zero beyond
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    const std::uint64_t used = ~std::uint64_t{0} >> (8 * (8 - size));
    const std::uint64_t digits = (word ^ (kOnes * '0')) & used;  // '0'..'9' become 0..9
    // A byte of 10 or more gets its high bit from the sum or has it already.
    if ((((digits + kOnes * (0x80 - 10)) | digits) & used & (kOnes * 0x80)) != 0) return false;
    // The first digit is the most significant: moved up, the empty bytes below are leading zeros.
    std::uint64_t value = digits << (8 * (8 - size));
    value = (value * 10 + (value >> 8)) & 0x00FF00FF00FF00FFULL;
    value = (value * 100 + (value >> 16)) & 0x0000FFFF0000FFFFULL;
    number = (value * 10000 + (value >> 32)) & 0xFFFFFFFFULL;
    return true;
  }
  // REQUIRES: text has at most 19 bytes. Sets number to their value iff every one is a digit.
  static bool digitsValue(std::string_view text, std::uint64_t& number) {
    number = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
  }

  EarlierLines holdOtherwise(std::string_view areaNumber, std::int64_t line);
  // The whole number's lines: dense when it is, or can be made, within the dense range.
  EarlierLines holdWhole(std::uint64_t number, std::int64_t line);
  // The dense entry of number, its chunk allocated when it is the first. REQUIRES: number <
  // denseEnd_.
  std::uint32_t& denseFirstLine(std::uint64_t number);
  // Any other value, by key_.
  EarlierLines holdKey(std::int64_t line);
  std::uint64_t hashOfKeyWord(std::uint64_t word) const;
  bool keyMatches(std::uint64_t word) const;
  std::uint64_t storeKey();
  // Doubles table's slots (or makes the first) when one more value would pass 13/16 of them.
  template <typename HashOf>
  static void makeRoom(Slots& table, HashOf hashOf);
  // Makes the dense range reach past number, if the numbers held stay dense enough.
  void extendDense(std::uint64_t number);

  // First lines of the whole numbers below denseEnd_, by value (0: none), in chunks of
  // kChunkSize (nullptr: none used yet); such numbers are never in wholes_.
  std::vector<std::unique_ptr<std::uint32_t[]>> denseChunks_;
  std::uint64_t denseEnd_ = 0;
  std::size_t denseUsed_ = 0;
  std::size_t chunksUsed_ = 0;
  Slots wholes_;       // the other whole numbers, by value
  Slots others_;       // every other value, by its key's word
  std::string arena_;  // length-prefixed keys longer than 7 bytes
  std::string key_;    // the current key, reused from line to line
  std::uint64_t inlineWord_ = 0;
};

}  // namespace zovida
