#include "platform/number_item.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zovida {
namespace {

constexpr int kSignificantDigits = 7;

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
    if (*p != '.') digits += *p;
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
  if (d.exponent < 0) return "." + std::string(-d.exponent - 1, '0') + d.digits;
  if (d.exponent + 1 >= count) return d.digits + std::string(d.exponent + 1 - count, '0');
  return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

std::string exponentForm(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  text += d.exponent < 0 ? "E-" : "E+";
  text += std::to_string(std::abs(d.exponent));
  return text;
}

}  // namespace

std::string formatNumberDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  const Decimal d = roundToSignificant(std::fabs(value));
  // Beyond 7 digits before the point, or more than 7 zeros after it, the fixed form would show
  // digits the value does not have.
  const bool fixed = d.exponent < kSignificantDigits && d.exponent >= -kSignificantDigits;
  return (value < 0 ? "-" : "") + (fixed ? fixedForm(d) : exponentForm(d));
}

std::string formatNumberItem(double value) {
  std::string digits = formatNumberDigits(value);
  return (digits.front() == '-' ? "" : " ") + digits + " ";
}

}  // namespace zovida
