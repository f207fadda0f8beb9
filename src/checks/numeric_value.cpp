#include "checks/numeric_value.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace zovida {
namespace {

constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000'000;  // 10^18
constexpr char kTerminator = 0xF;  // ends the digits; also pads an odd count of nibbles

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of c as a digit of base, or base when it is none.
unsigned digitValue(char c, unsigned base) {
  unsigned value = base;
  if (isDigit(c)) value = static_cast<unsigned>(c - '0');
  if (c >= 'A' && c <= 'F') value = static_cast<unsigned>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') value = static_cast<unsigned>(c - 'a' + 10);
  return value < base ? value : base;
}

// Writes nibbles two to a byte, the first in the high half, into key sized for at most
// maxNibbles beforehand, so no nibble pays for growing the key.
class NibbleWriter {
 public:
  NibbleWriter(std::string& key, std::size_t maxNibbles) : key_(key) {
    key_.assign((maxNibbles + 1) / 2, '\0');
  }
  void put(unsigned nibble) {
    char& byte = key_[count_ / 2];
    byte = static_cast<char>(count_ % 2 == 0 ? nibble << 4 : byte | static_cast<char>(nibble));
    ++count_;
  }
  void putDigits(std::string_view digits) {
    for (char c : digits) put(static_cast<unsigned>(c - '0'));
  }
  // Pads an odd count of nibbles with the terminator and drops the unused room.
  void finish() {
    if (count_ % 2 != 0) put(kTerminator);
    key_.resize(count_ / 2);
  }

 private:
  std::string& key_;
  std::size_t count_ = 0;
};

// Key of ±0.d1d2...dn × 10^exponent from the digits before and after the point and the written
// exponent: the sign, the significant digits (leading and trailing zeros dropped), a terminator,
// the exponent's sign and its digits, as nibbles packed two to a byte.
void buildKey(bool negative, std::string_view whole, std::string_view fraction,
              std::int64_t writtenExponent, std::string& key) {
  const std::size_t wholeStart = whole.find_first_not_of('0');
  const std::size_t fractionStart =
      wholeStart == std::string_view::npos ? fraction.find_first_not_of('0') : 0;
  if (wholeStart == std::string_view::npos && fractionStart == std::string_view::npos) {
    key.clear();
    return;
  }
  // The significant digits run from the first non-zero digit to the last one.
  std::string_view wholeDigits;
  std::string_view fractionDigits = fraction.substr(fractionStart);
  std::int64_t exponent = writtenExponent;
  if (wholeStart != std::string_view::npos) {
    wholeDigits = whole.substr(wholeStart);
    exponent += static_cast<std::int64_t>(wholeDigits.size());
  } else {
    exponent -= static_cast<std::int64_t>(fractionStart);
  }
  fractionDigits = fractionDigits.substr(0, fractionDigits.find_last_not_of('0') + 1);
  if (fractionDigits.empty())
    wholeDigits = wholeDigits.substr(0, wholeDigits.find_last_not_of('0') + 1);

  // Sign, digits, terminator, exponent sign, at most 20 exponent digits, padding.
  NibbleWriter out(key, 4 + wholeDigits.size() + fractionDigits.size() + 20);
  out.put(negative ? 1 : 0);
  out.putDigits(wholeDigits);
  out.putDigits(fractionDigits);
  out.put(kTerminator);
  out.put(exponent < 0 ? 1 : 0);
  const std::uint64_t magnitude = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                               : static_cast<std::uint64_t>(exponent);
  if (magnitude != 0) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    out.putDigits(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  out.finish();
}

void assignRadixKey(std::string_view text, std::string& key) {
  unsigned base = 8;  // a bare "&": the octal digits follow at once
  if (!text.empty()) {
    const char letter = text.front();
    if (letter == 'H' || letter == 'h') base = 16;
    if (letter == 'B' || letter == 'b') base = 2;
    if (base != 8 || letter == 'O' || letter == 'o' || letter == 'Q' || letter == 'q') {
      text.remove_prefix(1);
    }
  }
  std::uint64_t value = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (char c : text) {
    const unsigned digit = digitValue(c, base);
    if (digit == base) break;
    value = value > (kMax - digit) / base ? kMax : value * base + digit;
  }
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  buildKey(false, std::string_view(digits, static_cast<std::size_t>(end - digits)), {}, 0, key);
}

}  // namespace

void assignNumericKey(std::string_view text, std::string& key) {
  // Most area numbers are plain digits: skip the general reading.
  if (!text.empty() && std::all_of(text.begin(), text.end(), isDigit)) {
    buildKey(false, text, {}, 0, key);
    return;
  }
  const auto start = text.find_first_not_of(" \t\n");
  text.remove_prefix(start == std::string_view::npos ? text.size() : start);
  if (!text.empty() && text.front() == '&') {
    assignRadixKey(text.substr(1), key);
    return;
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  auto digitRun = [&text] {
    std::size_t length = 0;
    while (length < text.size() && isDigit(text[length])) ++length;
    const std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
  };
  const std::string_view whole = digitRun();
  std::string_view fraction;
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    fraction = digitRun();
  }
  std::int64_t exponent = 0;
  if (text.size() >= 2 && (text[0] == 'E' || text[0] == 'e' || text[0] == 'D' || text[0] == 'd')) {
    std::size_t i = 1;
    const bool negativeExponent = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      const auto digit = static_cast<std::int64_t>(text[i] - '0');
      exponent = exponent > (kExponentLimit - digit) / 10 ? kExponentLimit : exponent * 10 + digit;
    }
    if (negativeExponent) exponent = -exponent;
  }
  buildKey(negative, whole, fraction, exponent, key);
}

}  // namespace zovida
