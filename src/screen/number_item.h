// The number forms of the console: the digits of a value with at most 7 significant digits,
// rounded half up, trailing zeros of a fraction dropped, no 0 before the point below 1 (.5),
// and exponent form for whole values beyond 7 digits (1E+7, 1.234568E+7).
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "screen/short_item.h"

namespace zovida {

// Returns the digits of value with "-" for a negative one, no blanks (the plain-digits form).
std::string formatNumberDigits(double value);

// Returns the number item: a blank (or the "-"), the digits, one trailing blank.
std::string formatNumberItem(double value);

// Writes the number item of a whole value of at most 7 digits into buffer (16 bytes) and returns
// its length, or returns 0 when value needs the general form. Allocates nothing: the progress
// counter prints one for every line.
std::size_t formatWholeNumberItem(double value, char* buffer);

// The number items of 1, 2, 3, ... in turn, each made from the one before: the progress counter
// shows one for every line of the control file. Up to 7 digits, 1 is added to the digits; beyond,
// the item in exponent form stays the same over a run of values (10 of them from 10^7 on, 100
// from 10^8 on), so it is made anew only where the rounded digits change.
class CountingNumberItem {
 public:
  // The first call to next() gives the item of last + 1. REQUIRES: last >= 0.
  explicit CountingNumberItem(std::int64_t last = 0);
  // Advances to the next whole number and returns its number item (valid until the next call).
  // Inline: for nine values in ten, one byte is added to.
  const ShortItem& next() {
    if (++value_ < nextStep_) [[likely]] {
      std::array<std::uint64_t, 2> words;
      std::memcpy(words.data(), item_.bytes.data(), sizeof words);
      for (std::size_t i = 0; i < words.size(); ++i) words[i] = addToBytes(words[i], bump_[i]);
      std::memcpy(item_.bytes.data(), words.data(), sizeof words);
      return item_;
    }
    step();
    return item_;
  }

 private:
  // An unused byte beyond every exponent item (at most " 9.223372E+18 ").
  static constexpr std::size_t kUnusedByte = ShortItem::kRoom - 1;

  // Each byte of word plus the byte of ones in the same place (0 or 1), modulo 256.
  static std::uint64_t addToBytes(std::uint64_t word, std::uint64_t ones) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    return ((word & ~kHigh) + ones) ^ (word & kHigh);
  }
  void bumpByte(std::size_t index);
  // value_ has reached nextStep_: carries through the nines, or makes the exponent item.
  void step();
  // Up to 7 digits: the item's last digit is the one bumped until the next multiple of 10.
  void bumpLastDigitUntilItCarries();
  // Makes the item of value_ >= 10^7; until the first value whose item differs, the unused byte
  // is the one bumped, so the item stays the same.
  void makeExponentItem();

  std::int64_t value_ = 0;
  std::int64_t nextStep_ = 0;  // the first value whose item is not item_ with bytes[bumped_] + 1
  std::array<std::uint64_t, 2> bump_{};
  ShortItem item_;
};

}  // namespace zovida
