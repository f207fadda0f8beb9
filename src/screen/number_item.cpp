#include "screen/number_item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zovida {
namespace {

constexpr int kSignificantDigits = 7;
constexpr std::int64_t kSevenDigitsEnd = 10'000'000;

// The value's decimal digits (without leading zeros) and the power of ten of the first one,
// rounded half up to at most 7 significant digits, trailing zeros dropped.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal roundToSignificant(double magnitude) {
  // 17 significant digits identify a double exactly; round those, not the binary value.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.16e", magnitude);
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;  // the point may be a locale's comma
  }
  int exponent = std::atoi(p + 1);
  const bool roundUp = digits[kSignificantDigits] >= '5';
  digits.resize(kSignificantDigits);
  if (roundUp) {
    int i = kSignificantDigits - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return Decimal{digits, exponent};
}

std::string fixedForm(const Decimal& d) {
  const int count = static_cast<int>(d.digits.size());
  std::string text;
  if (d.exponent < 0) {
    text.append(1, '.').append(static_cast<std::size_t>(-d.exponent - 1), '0').append(d.digits);
  } else if (d.exponent + 1 >= count) {
    text.append(d.digits).append(static_cast<std::size_t>(d.exponent + 1 - count), '0');
  } else {
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    text.append(d.digits, 0, point).append(1, '.').append(d.digits, point);
  }
  return text;
}

std::string exponentForm(const Decimal& d) {
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
  text.append(d.exponent < 0 ? "E-" : "E+").append(std::to_string(std::abs(d.exponent)));
  return text;
}

}  // namespace

std::size_t formatWholeNumberItem(double value, char* buffer) {
  if (!(std::fabs(value) < 1e7) || value != std::trunc(value)) return 0;
  char* p = buffer;
  if (value >= 0) *p++ = ' ';
  p = std::to_chars(p, buffer + 15, static_cast<std::int64_t>(value)).ptr;
  *p++ = ' ';
  return static_cast<std::size_t>(p - buffer);
}

std::string formatNumberDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const Decimal d = roundToSignificant(std::fabs(value));
  // Beyond 7 digits before the point, or more than 7 zeros after it, the fixed form would show
  // digits the value does not have.
  const bool fixed = d.exponent < kSignificantDigits && d.exponent >= -kSignificantDigits;
  std::string text = value < 0 ? "-" : "";
  return text.append(fixed ? fixedForm(d) : exponentForm(d));
}

CountingNumberItem::CountingNumberItem(std::int64_t last) : value_(last) {
  if (value_ >= kSevenDigitsEnd) {
    makeExponentItem();
  } else {
    item_.length = formatWholeNumberItem(static_cast<double>(value_), item_.bytes.data());
    bumpLastDigitUntilItCarries();
  }
}

void CountingNumberItem::bumpByte(std::size_t index) {
  std::array<char, ShortItem::kRoom> one{};
  one[index] = 1;
  std::memcpy(bump_.data(), one.data(), sizeof bump_);
}

void CountingNumberItem::bumpLastDigitUntilItCarries() {
  nextStep_ = std::min((value_ / 10 + 1) * 10, kSevenDigitsEnd);
  bumpByte(item_.length - 2);
}

void CountingNumberItem::makeExponentItem() {
  // The value has d digits; its 7 significant ones, rounded half up, count units of 10^(d-7).
  std::int64_t unit = 1;
  int exponent = kSignificantDigits - 1;
  for (std::int64_t rest = value_ / kSevenDigitsEnd; rest > 0; rest /= 10) {
    unit *= 10;
    ++exponent;
  }
  std::int64_t digits = (value_ + unit / 2) / unit;
  nextStep_ = (digits + 1) * unit - unit / 2;
  bumpByte(kUnusedByte);
  if (digits == kSevenDigitsEnd) {  // rounded up to the next power of ten
    digits /= 10;
    ++exponent;
  }
  while (digits % 10 == 0) digits /= 10;
  char text[8];
  const auto end = std::to_chars(text, text + sizeof text, digits).ptr;
  char* p = item_.bytes.data();
  *p++ = ' ';
  *p++ = text[0];
  if (end - text > 1) {
    *p++ = '.';
    p = std::copy(text + 1, end, p);
  }
  *p++ = 'E';
  *p++ = '+';
  p = std::to_chars(p, item_.bytes.data() + kUnusedByte, exponent).ptr;
  *p++ = ' ';
  item_.length = static_cast<std::size_t>(p - item_.bytes.data());
}

void CountingNumberItem::step() {
  if (value_ >= kSevenDigitsEnd) {
    makeExponentItem();
    return;
  }
  // The item is " digits " ending in 9; carry through the nines, growing by one digit at 10,
  // 100, ...
  char* const bytes = item_.bytes.data();
  std::size_t i = item_.length - 2;
  while (bytes[i] == '9') bytes[i--] = '0';
  if (bytes[i] == ' ') {
    bytes[i + 1] = '1';
    bytes[item_.length - 1] = '0';
    bytes[item_.length++] = ' ';
  } else {
    ++bytes[i];
  }
  bumpLastDigitUntilItCarries();
}

std::string formatNumberItem(double value) {
  char buffer[16];
  if (const std::size_t length = formatWholeNumberItem(value, buffer)) {
    return std::string(buffer, length);
  }
  const std::string digits = formatNumberDigits(value);
  std::string item = digits.front() == '-' ? "" : " ";
  return item.append(digits).append(1, ' ');
}

}  // namespace zovida
