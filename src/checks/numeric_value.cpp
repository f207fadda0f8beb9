#include "checks/numeric_value.h"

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

// Key of ±0.d1d2...dn × 10^exponent from the digits before and after the point and the written
// exponent. Leading and trailing zeros are dropped; nibbles are written one per byte, then packed.
void buildKey(bool negative, std::string_view whole, std::string_view fraction,
              std::int64_t writtenExponent, std::string& key) {
  key.clear();
  key.push_back(negative ? 1 : 0);
  std::int64_t position = 0;  // digits passed, counted from the first one of whole
  std::int64_t firstSignificant = -1;
  std::size_t lastNonZeroEnd = 0;
  auto take = [&](char c) {
    if (firstSignificant < 0) {
      if (c != '0') firstSignificant = position;
    }
    if (firstSignificant >= 0) {
      key.push_back(static_cast<char>(c - '0'));
      if (c != '0') lastNonZeroEnd = key.size();
    }
    ++position;
  };
  for (char c : whole) take(c);
  for (char c : fraction) take(c);
  if (firstSignificant < 0) {
    key.clear();
    return;
  }
  key.resize(lastNonZeroEnd);
  key.push_back(kTerminator);
  const std::int64_t exponent =
      static_cast<std::int64_t>(whole.size()) - firstSignificant + writtenExponent;
  key.push_back(exponent < 0 ? 1 : 0);
  char digits[24];
  const std::uint64_t magnitude = exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent)
                                               : static_cast<std::uint64_t>(exponent);
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  if (magnitude != 0) {
    for (const char* p = digits; p != end; ++p) key.push_back(static_cast<char>(*p - '0'));
  }
  if (key.size() % 2 != 0) key.push_back(kTerminator);
  for (std::size_t i = 0; i < key.size() / 2; ++i) {
    key[i] = static_cast<char>((key[2 * i] << 4) | key[2 * i + 1]);
  }
  key.resize(key.size() / 2);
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
