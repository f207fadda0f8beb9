#include "files/dos_path.h"

#include "base/text.h"
#include "files/dos_pattern.h"

namespace zovida {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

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
  return DosPattern(pattern).matches(name);
}

}  // namespace zovida
