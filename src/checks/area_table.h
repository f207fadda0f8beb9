// The area table: the area numbers of all MSGAREA lines seen so far, for the duplicate test.
// Every line's area number is held, without a cap, by its numeric value (checks/numeric_value.h);
// a new one is compared with all earlier ones of equal value, in line order.
//
// Cost per line does not grow with the number held. Whole numbers below a bound are held by
// value in a dense array of first lines (4 bytes each), extended only while at least one in four
// of its entries is used, so area numbers given in order cost 4 to 16 bytes each and walk the
// memory in order; plain digits (up to nine) reach it by their value, with no key built. Every
// other value is in an open-addressing hash table that maps each distinct value to the first
// line that held it. A slot takes 12 bytes and at most 13/16 of the slots are used, so the table
// holds 15 to 30 bytes per distinct value, 45 at most while it doubles (old and new slots side
// by side). Keys of up to 7 bytes (numbers of up to about ten significant digits) sit in the slot
// itself; longer ones go to an arena. The rare later twins of a value, and first lines beyond 32
// bits, are kept in side maps.
#pragma once

#include <bit>
#include <cstdint>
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
    // Inline for the usual area number: plain digits never held before, in the dense range.
    std::uint64_t number = 0;
    if (shortPlainNumber(areaNumber, number) && number < dense_.size() && dense_[number] == 0 &&
        line < static_cast<std::int64_t>(kLineAside)) {
      dense_[number] = static_cast<std::uint32_t>(line);
      ++denseUsed_;
      return {};
    }
    return holdOtherwise(areaNumber, line);
  }

  std::size_t distinctValues() const { return used_ + denseUsed_; }

  // Sets number to the value of plain digits short enough that their key is an inline one (at
  // most nine significant digits and a one-digit exponent); false for any other text. For these
  // the general key would only be decoded back into this value.
  static bool shortPlainNumber(std::string_view text, std::uint64_t& number) {
    constexpr std::size_t kMaxDigits = 9;
    const std::size_t size = text.size();
    if (size - 1 >= kMaxDigits) return false;  // empty, or too long
    if (std::endian::native == std::endian::little && size <= 8) {
      return eightDigits(text, number);
    }
    number = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
  }
  // Bytes held by the table's own storage.
  std::size_t bytesHeld() const;

 private:
  // An inline key, or kInArena and the arena offset: one word per distinct value.
  struct Slot {
    std::uint32_t wordLow = 0;
    std::uint32_t wordHigh = 0;
    std::uint32_t line = 0;  // 0: empty; kLineAside: the line is in firstLinesAside_
    std::uint64_t word() const { return (std::uint64_t{wordHigh} << 32) | wordLow; }
  };

  static constexpr std::uint32_t kLineAside = 0xFFFFFFFF;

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

  EarlierLines holdOtherwise(std::string_view areaNumber, std::int64_t line);
  std::uint64_t hashOf(std::uint64_t word) const;
  bool matches(std::uint64_t word) const;
  std::uint64_t storeKey();
  void grow();
  // Makes the dense range reach past number, if the numbers held stay dense enough.
  void extendDense(std::uint64_t number);
  EarlierLines holdDense(std::uint64_t number, std::int64_t line);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  // First lines of the whole numbers below dense_.size(), by value (0: none); such numbers are
  // never in slots_.
  std::vector<std::uint32_t> dense_;
  std::size_t denseUsed_ = 0;
  std::string arena_;  // length-prefixed keys longer than 7 bytes
  std::unordered_map<std::uint64_t, std::int64_t> firstLinesAside_;
  std::unordered_map<std::uint64_t, std::vector<std::int64_t>> laterTwins_;
  std::string key_;  // the current key, reused from line to line
  std::uint64_t inlineWord_ = 0;
};

}  // namespace zovida
