#include "base/byte_words.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zovida {
namespace {

// Every size, random bytes in an allocation of exactly that size (so that the address
// sanitizer sees a load beyond it): the words are a plain copy into zeroed words.
TEST(ByteWords, SixteenBytesAreAPlainCopyZeroBeyond) {
  std::mt19937 random(17);
  for (int round = 0; round < 200; ++round) {
    for (std::size_t size = 0; size <= 16; ++size) {
      const auto bytes = std::make_unique<char[]>(size);
      for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(random());
      std::array<std::uint64_t, 2> plain{};
      std::memcpy(plain.data(), bytes.get(), size);
      EXPECT_EQ(sixteenBytesAsWords(bytes.get(), size), plain) << size;
    }
  }
}

}  // namespace
}  // namespace zovida
