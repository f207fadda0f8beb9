// The first bytes of a text as 64-bit words, in the order they lie in memory, by loads of fixed
// sizes: a copy of a variable size is a call, and a word loaded from bytes just stored in smaller
// pieces waits for them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zovida {

template <typename Word>
Word loadWord(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// REQUIRES: size <= 16. The size bytes at bytes as two words, zero beyond them; only those bytes
// are read (shorter runs as overlapping loads).
inline std::array<std::uint64_t, 2> sixteenBytesAsWords(const char* bytes, std::size_t size) {
  std::array<std::uint64_t, 2> words{};
  if (size == 16) {
    std::memcpy(words.data(), bytes, 16);
  } else if (std::endian::native != std::endian::little) {
    std::memcpy(words.data(), bytes, size);
  } else if (size > 8) {
    words[0] = loadWord<std::uint64_t>(bytes);
    // The last 8 bytes, shifted down past those the first word holds.
    words[1] = loadWord<std::uint64_t>(bytes + size - 8) >> (8 * (16 - size));
  } else if (size >= 4) {
    words[0] = loadWord<std::uint32_t>(bytes) |
               std::uint64_t{loadWord<std::uint32_t>(bytes + size - 4)} << (8 * (size - 4));
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      words[0] |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
  }
  return words;
}

}  // namespace zovida
