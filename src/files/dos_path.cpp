#include "files/dos_path.h"

#include "base/text.h"

namespace zovida {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool sameLetter(char a, char b) {
  return upperCaseByte(static_cast<unsigned char>(a)) ==
         upperCaseByte(static_cast<unsigned char>(b));
}

}  // namespace

DosName parseDosName(std::string_view name) {
  DosName result;
  if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':') {
    result.drive = static_cast<char>(upperCaseByte(static_cast<unsigned char>(name[0])));
    name.remove_prefix(2);
    result.anyEntry = name.empty();
  }
  if (name.empty()) return result;
  result.fromRoot = isSeparator(name.front());
  result.anyEntry = isSeparator(name.back());

  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    if (end > start) parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  if (!result.anyEntry && !parts.empty()) {
    result.entry = parts.back();
    parts.pop_back();
  }
  result.folders = std::move(parts);
  return result;
}

bool hasWildcard(std::string_view part) {
  return part.find_first_of("*?") != std::string_view::npos;
}

bool isDotPart(std::string_view part) { return part == "." || part == ".."; }

bool matchesDosPattern(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // Greedy match that backtracks to the last "*" seen: linear in practice, never exponential.
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starAt = kNoStar;
  std::size_t starMatchedUpTo = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starMatchedUpTo = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || sameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starAt != kNoStar) {
      p = starAt + 1;
      n = ++starMatchedUpTo;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace zovida
