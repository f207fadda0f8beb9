// Searches of the short fields of a line, inline and eight bytes at a time: for fields of a few
// bytes, a call of memchr costs more than the scan itself.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zovida {

// The first byte from p on that equals byte, or end.
inline const char* findByte(const char* p, const char* end, char byte) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(byte);
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const std::uint64_t x = word ^ pattern;  // a zero byte where byte is
    // The high bit of exactly the zero bytes (no carry runs from one byte into the next).
    const std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
    if (zeros != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(zeros)
                                                                 : std::countl_zero(zeros);
      return p + bit / 8;
    }
  }
  while (p != end && *p != byte) ++p;
  return p;
}

// The first byte from p on that is not a blank, or end.
inline const char* skipBlanks(const char* p, const char* end) {
  while (p != end && *p == ' ') ++p;
  return p;
}

}  // namespace zovida
