// Text rules shared by every part of the checker. A blank is code 32 only; trimming removes
// blanks and nothing else; comparisons are byte for byte. Upper-casing maps a-z and seven
// code-page-437 letters (a-umlaut, o-umlaut, u-umlaut, e-acute, n-tilde, a-ring, c-cedilla) to
// their capitals and leaves every other byte unchanged. No locale is involved.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

inline constexpr char kBlank = ' ';

unsigned char upperCaseByte(unsigned char byte);
std::string upperCase(std::string_view text);

std::string_view trimLeadingBlanks(std::string_view text);
std::string_view trimTrailingBlanks(std::string_view text);
inline std::string_view trimBlanks(std::string_view text) {
  return trimTrailingBlanks(trimLeadingBlanks(text));
}

// Writes text upper-cased to target, which has room for text.size() bytes.
void upperCaseInto(std::string_view text, char* target);

}  // namespace zovida
