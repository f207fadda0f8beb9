#include "platform/text.h"

#include <array>

namespace zovida {
namespace {

constexpr std::array<unsigned char, 256> makeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  constexpr unsigned char pairs[][2] = {{132, 142}, {148, 153}, {129, 154}, {130, 144},
                                        {164, 165}, {134, 143}, {135, 128}};
  for (const auto& pair : pairs) table[pair[0]] = pair[1];
  return table;
}

constexpr std::array<unsigned char, 256> kUpper = makeUpperTable();

}  // namespace

unsigned char upperCaseByte(unsigned char byte) { return kUpper[byte]; }

void upperCaseInPlace(std::string& text) {
  for (char& c : text) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  upperCaseInPlace(result);
  return result;
}

void assignNormalized(std::string_view text, std::string& out) {
  const std::string_view trimmed = trimBlanks(text);
  out.resize(trimmed.size());
  for (std::size_t i = 0; i < trimmed.size(); ++i) {
    out[i] = static_cast<char>(kUpper[static_cast<unsigned char>(trimmed[i])]);
  }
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
