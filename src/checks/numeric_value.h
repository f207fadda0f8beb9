// The numeric value of a text, as the duplicate test of area numbers sees it, in a canonical
// form: two texts get equal keys iff they hold the same number. Leading blanks, TABs and LFs are
// skipped. "&H" (base 16), "&B" (base 2), "&O", "&Q" or a bare "&" (base 8) begin a whole number
// in that base (letters in either case). Otherwise an optional sign, decimal digits with an
// optional point and an optional exponent (E or D in either case, optional sign, digits) are
// read as far as they form a number. No number, the empty text and -0 have the value 0.
//
// Decimal numbers are exact whatever their digit count (12345678901234567 differs from
// 12345678901234568). An exponent beyond 10^18 counts as 10^18, and an "&" number beyond
// 2^64 - 1 counts as 2^64 - 1: both far outside any area number, kept bounded instead of exact.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

// Sets key to the canonical form of the numeric value of text (reusing key's storage): a sign,
// the significant digits and the decimal exponent, packed two to a byte. The value 0 is the
// empty key. A key takes about half a byte per significant digit.
void assignNumericKey(std::string_view text, std::string& key);

}  // namespace zovida
