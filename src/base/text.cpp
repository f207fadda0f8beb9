/*
 * Upper-cases and trims byte strings. Upper-casing follows one 256-entry table built at compile
 * time, with a shortcut in the buffer version for blocks of plain ASCII. Trimming copies nothing:
 * a result that is not empty points into the caller's text and must not outlive it.
 */
#include "base/text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zovida {
namespace {

constexpr std::array<unsigned char, 256> makeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  // Each pair is a small letter's code and its capital's: 132 becomes 142.
  constexpr unsigned char pairs[][2] = {{132, 142}, {148, 153}, {129, 154}, {130, 144},
                                        {164, 165}, {134, 143}, {135, 128}};
  for (const auto& pair : pairs) table[pair[0]] = pair[1];
  return table;
}

constexpr std::array<unsigned char, 256> kUpper = makeUpperTable();

}  // namespace

unsigned char upperCaseByte(unsigned char byte) { return kUpper[byte]; }

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
  return result;
}

void upperCaseInto(std::string_view text, char* target) {
  const char* source = text.data();
  const std::size_t size = text.size();
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, source + i, 8);
    // One byte of 128 or more sends the whole block through the table, since the word arithmetic
    // could carry into a neighbouring byte.
    if ((word & kHighBitOfEachByte) != 0) {
      for (std::size_t j = i; j < i + 8; ++j) {
        target[j] = static_cast<char>(kUpper[static_cast<unsigned char>(source[j])]);
      }
      continue;
    }
    word = upperCaseAsciiWord(word);
    std::memcpy(target + i, &word, 8);
  }
  // The last size % 8 bytes: of 13, the loop above takes 0 to 7 and this one 8 to 12.
  for (; i < size; ++i)
    target[i] = static_cast<char>(kUpper[static_cast<unsigned char>(source[i])]);
}

std::string_view trimLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlank);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimTrailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(kBlank);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace zovida
