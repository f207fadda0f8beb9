// The numeric value of a text. Two 64-bit values from the input are written in many forms (bases,
// leading zeros, signs, blanks, points, exponents, trailing text): every form of one value gets
// the key of its plain decimal digits, and two different values get different keys. The rest of
// the input is taken as a text of its own, whose key must not depend on what the key string held.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "checks/numeric_value.h"
#include "fuzz_support.h"

namespace {

using zovida::fuzz::require;

std::string inBase(std::uint64_t value, unsigned base, const char* digits) {
  std::string text;
  do {
    text.insert(text.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return text;
}

std::string keyOf(std::string_view text) {
  std::string key = "stale contents";
  zovida::assignNumericKey(text, key);
  return key;
}

void requireFormsAgree(std::uint64_t value) {
  const std::string decimal = std::to_string(value);
  const std::string key = keyOf(decimal);
  const std::string forms[] = {
      "000" + decimal,
      "+" + decimal,
      " \t\n " + decimal,
      decimal + "Z",
      decimal + ".",
      decimal + ".000",
      decimal + "E0",
      decimal + "0E-1",
      decimal + "D+00",
      decimal + "00e-2",
      "&H" + inBase(value, 16, "0123456789ABCDEF"),
      "&h" + inBase(value, 16, "0123456789abcdef") + "Z",
      "&O" + inBase(value, 8, "01234567"),
      "&Q" + inBase(value, 8, "01234567"),
      "&" + inBase(value, 8, "01234567"),
      "&B" + inBase(value, 2, "01"),
  };
  for (const std::string& form : forms) require(keyOf(form) == key, "every form of a value agrees");
  // The point moved left by k places, and an exponent of k moving it back.
  for (std::size_t k = 0; k <= decimal.size(); ++k) {
    const std::string moved = decimal.substr(0, decimal.size() - k) + "." +
                              decimal.substr(decimal.size() - k) + "E" + std::to_string(k);
    require(keyOf(moved) == key, "a point and an exponent that cancel out");
  }
  if (value != UINT64_MAX) {
    require(keyOf(std::to_string(value + 1)) != key, "the next value differs");
  }
  require(keyOf("-" + decimal) == key || value != 0, "-0 is 0");
  require(keyOf("-" + decimal) != key || value == 0, "a sign makes a different value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t values[2] = {0, 0};
  const std::size_t taken = std::min(size, sizeof values);
  std::memcpy(values, data, taken);
  // Small values are the usual area numbers: let the input pick them often.
  if (size > 0 && (data[0] & 1) != 0) values[0] %= 2000;
  requireFormsAgree(values[0]);
  requireFormsAgree(values[1]);
  require((keyOf(std::to_string(values[0])) == keyOf(std::to_string(values[1]))) ==
              (values[0] == values[1]),
          "different values get different keys");

  const std::string_view text(reinterpret_cast<const char*>(data) + taken, size - taken);
  std::string reused = "0123456789012345678901234567890123456789";
  zovida::assignNumericKey(text, reused);
  require(reused == keyOf(text), "the key does not depend on the key string's old contents");
  std::string leading = " \t\n";
  leading += text;
  require(keyOf(leading) == reused, "leading blanks, TABs and LFs are skipped");
  return 0;
}
