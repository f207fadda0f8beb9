#include "dos/dos_key.h"

#include <algorithm>

namespace zovida {
namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Copies text into field (of size bytes, already blanks), "*" filling the rest with "?".
void fill(std::string_view text, char* field, std::size_t size) {
  for (std::size_t i = 0; i < text.size() && i < size; ++i) {
    if (text[i] == '*') {
      std::fill(field + i, field + size, '?');
      return;
    }
    field[i] = upperAscii(text[i]);
  }
}

DosKey blankKey() {
  DosKey key;
  key.fill(' ');
  return key;
}

}  // namespace

std::optional<DosKey> dosKeyOfGiven(std::string_view part) {
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  for (const char c : part) {
    if (c == ' ' || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  const std::size_t dot = part.find('.');
  const std::string_view name = part.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  if (extension.find('.') != std::string_view::npos) return std::nullopt;
  DosKey key = blankKey();
  fill(name, key.data(), kDosNameField);
  fill(extension, key.data() + kDosNameField, kDosExtensionField);
  return key;
}

std::optional<DosKey> dosKeyOfEntry(std::string_view dosName) {
  if (dosName.empty() || dosName.back() == '.') return std::nullopt;
  const std::size_t dot = dosName.find('.');
  const std::string_view name = dosName.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view() : dosName.substr(dot + 1);
  if (name.size() > kDosNameField || extension.size() > kDosExtensionField) return std::nullopt;
  DosKey key = blankKey();
  std::copy(name.begin(), name.end(), key.begin());
  std::copy(extension.begin(), extension.end(), key.begin() + kDosNameField);
  return key;
}

bool isPattern(const DosKey& key) { return std::find(key.begin(), key.end(), '?') != key.end(); }

bool keyBefore(const DosKey& a, const DosKey& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool keyMatches(const DosKey& pattern, const DosKey& entry) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != entry[i]) return false;
  }
  return true;
}

}  // namespace zovida
