// Text rules shared by every part of the checker. A blank is code 32 only; trimming removes
// blanks and nothing else; comparisons are byte for byte. Upper-casing maps a-z and seven
// code-page-437 letters (a-umlaut, o-umlaut, u-umlaut, e-acute, n-tilde, a-ring, c-cedilla) to
// their capitals and leaves every other byte unchanged. No locale is involved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zovida {

inline constexpr char kBlank = ' ';

unsigned char upperCaseByte(unsigned char byte);
std::string upperCase(std::string_view text);

std::string_view trimLeadingBlanks(std::string_view text);
std::string_view trimTrailingBlanks(std::string_view text);
// The first byte from p on that is not a blank, or end.
inline const char* skipBlanks(const char* p, const char* end) {
  while (p != end && *p == kBlank) ++p;
  return p;
}
inline std::string_view trimBlanks(std::string_view text) {
  return trimTrailingBlanks(trimLeadingBlanks(text));
}

// Writes text upper-cased to target, which has room for text.size() bytes (and may be text's own).
void upperCaseInto(std::string_view text, char* target);

// Eight bytes at a time, in the order they lie in memory, while they are plain ASCII.
inline constexpr std::uint64_t kHighBitOfEachByte = 0x8080808080808080ULL;
// REQUIRES: (word & kHighBitOfEachByte) == 0. The eight bytes of word upper-cased.
inline std::uint64_t upperCaseAsciiWord(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  // A byte's high bit becomes set where it is at least 'a', and again where it is beyond 'z'.
  const std::uint64_t atLeastA = word + kOnes * (0x80 - 'a');
  const std::uint64_t beyondZ = word + kOnes * (0x80 - 'z' - 1);
  return word - (((atLeastA & ~beyondZ) & kHighBitOfEachByte) >> 2);  // 0x80 >> 2: the case bit
}

}  // namespace zovida
