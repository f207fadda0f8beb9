#include "dos/dos_path.h"

#include "base/text.h"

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

  if (result.anyEntry) {
    result.folders = DosFolders(name);
  } else {
    // The last part is what follows the last separator; it is not empty, as none ends the name.
    const std::size_t last = name.find_last_of("\\/");
    const std::size_t entryAt = last == std::string_view::npos ? 0 : last + 1;
    result.entry = name.substr(entryAt);
    result.folders = DosFolders(name.substr(0, entryAt));
  }
  return result;
}

void DosFolders::Iterator::settle() {
  while (at_ < text_.size() && isSeparator(text_[at_])) ++at_;
  size_ = 0;
  while (at_ + size_ < text_.size() && !isSeparator(text_[at_ + size_])) ++size_;
}

bool hasWildcard(std::string_view part) {
  return part.find_first_of("*?") != std::string_view::npos;
}

bool isDotPart(std::string_view part) { return part == "." || part == ".."; }

}  // namespace zovida
