#include "base/byte_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace zovida {
namespace {

const char* plainFind(const char* p, const char* end, char byte) {
  while (p != end && *p != byte) ++p;
  return p;
}

// A byte of a few values: the one sought, it with the high bit flipped, NUL, blanks, quotes and
// bytes with the high bit set.
char randomByte(std::mt19937& random, char sought) {
  static const char kOthers[] = {'\0', ' ', '!', '\x7f', '\x80', '\xa0', '\xff', '/', '"'};
  const auto pick = static_cast<unsigned>(random() % 12);
  if (pick < 2) return sought;
  if (pick == 2) return static_cast<char>(sought ^ 0x80);
  return kOthers[pick % sizeof kOthers];
}

// Random texts in allocations of exactly their size, so that the address sanitizer sees a load
// beyond them; every start and length across the eight-byte steps.
TEST(ByteSearch, FindByteFollowsTheByteLoop) {
  std::mt19937 random(5);
  for (int round = 0; round < 3000; ++round) {
    const char sought = round % 3 == 0 ? ' ' : round % 3 == 1 ? '"' : '\r';
    const std::size_t size = random() % 40;
    const auto bytes = std::make_unique<char[]>(size + 1);  // never empty
    for (std::size_t i = 0; i < size; ++i) bytes[i] = randomByte(random, sought);
    const char* const end = bytes.get() + size;
    for (const char* p = bytes.get(); p <= end; ++p) {
      ASSERT_EQ(findByte(p, end, sought), plainFind(p, end, sought)) << round;
    }
  }
}

// The sentinel and exactly the 15 bytes behind it that the search may read.
TEST(ByteSearch, FindBeforeSentinelFollowsTheByteLoop) {
  std::mt19937 random(6);
  for (int round = 0; round < 3000; ++round) {
    const char sought = round % 2 == 0 ? '\r' : '\0';
    const std::size_t size = random() % 70;
    const auto bytes = std::make_unique<char[]>(size + 16);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = randomByte(random, sought);
    bytes[size] = sought;
    for (std::size_t i = size + 1; i < size + 16; ++i) bytes[i] = randomByte(random, sought);
    const char* const sentinel = bytes.get() + size;
    for (const char* p = bytes.get(); p <= sentinel; ++p) {
      ASSERT_EQ(findBeforeSentinel(p, sentinel, sought), plainFind(p, sentinel, sought)) << round;
    }
  }
}

}  // namespace
}  // namespace zovida
