// Searches of the short fields of a line, inline and eight bytes at a time: for fields of a few
// bytes, a call of memchr costs more than the scan itself. And the search for a line's end, which
// needs no bound because a copy of the byte stands behind the bytes searched.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// REQUIRES: *sentinel == byte, sentinel >= p, and 15 readable bytes behind sentinel. The first
// byte from p on that equals byte. Sixteen bytes at a time without a call where SSE2 is there
// (every x86-64 host): a line is a few dozen bytes.
inline const char* findBeforeSentinel(const char* p, const char* sentinel, char byte) {
#if defined(__SSE2__)
  (void)sentinel;
  const __m128i bytes = _mm_set1_epi8(byte);
  for (;; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(block, bytes))) {
      return p + std::countr_zero(static_cast<unsigned>(found));
    }
  }
#else
  return static_cast<const char*>(std::memchr(p, byte, static_cast<std::size_t>(sentinel + 1 - p)));
#endif
}

}  // namespace zovida
