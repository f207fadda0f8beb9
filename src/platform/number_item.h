// The number forms of the console: the digits of a value with at most 7 significant digits,
// rounded half up, trailing zeros of a fraction dropped, no 0 before the point below 1 (.5),
// and exponent form for whole values beyond 7 digits (1E+7, 1.234568E+7).
#pragma once

#include <string>

namespace zovida {

// Returns the digits of value with "-" for a negative one, no blanks (the plain-digits form).
std::string formatNumberDigits(double value);

// Returns the number item: a blank (or the "-"), the digits, one trailing blank.
std::string formatNumberItem(double value);

}  // namespace zovida
