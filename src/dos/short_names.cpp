#include "dos/short_names.h"

#include <algorithm>
#include <cstring>

#include "dos/dos_key.h"

namespace zovida {
namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return upperAscii(c); });
  return upper;
}

// Returns true iff name (its one trailing dot dropped) is an 8.3 name the emulator keeps.
bool keepsItsForm(std::string_view name) {
  if (name.empty() || name == ".." || name.find(' ') != std::string_view::npos) return false;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return name.size() <= kDosNameField;
  return dot <= kDosNameField && name.size() - dot - 1 <= kDosExtensionField;
}

}  // namespace

std::size_t ShortNames::PackedHash::operator()(const Packed& name) const {
  const std::uint64_t mixed = name[0] * 0x9E3779B97F4A7C15u + name[1] * 0xC2B2AE3D27D4EB4Fu;
  return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

ShortNames::Packed ShortNames::packed(std::string_view name) {
  std::array<char, sizeof(Packed)> bytes{};
  std::memcpy(bytes.data(), name.data(), std::min(name.size(), bytes.size()));
  Packed words;
  std::memcpy(words.data(), bytes.data(), bytes.size());
  return words;
}

std::string ShortNames::next(std::string_view hostName) {
  std::string_view kept = hostName;
  if (kept.ends_with('.')) kept.remove_suffix(1);
  if (keepsItsForm(kept)) {
    std::string name = upperAscii(kept);
    if (taken_.insert(packed(name)).second) return name;
  }
  std::string name = generated(hostName);
  taken_.insert(packed(name));
  return name;
}

std::string ShortNames::generated(std::string_view hostName) {
  std::string blankless;
  for (const char c : hostName) {
    if (c != ' ') blankless += upperAscii(c);
  }
  std::string_view rest = blankless;
  std::string_view stem;
  std::string_view extension;
  if (rest.starts_with('.') && rest.size() - 1 <= kDosExtensionField) {
    extension = rest.substr(rest.rfind('.') + 1);
  } else {
    rest.remove_prefix(std::min(rest.find_first_not_of('.'), rest.size()));
    const std::size_t first = rest.find('.');
    stem = rest.substr(0, first);
    if (first != std::string_view::npos) extension = rest.substr(rest.rfind('.') + 1);
  }
  extension = extension.substr(0, kDosExtensionField);
  // A generated name counts for this stem when what it shows before its first "~" begins the
  // stem and the name is at least as long as the stem, cut to eight bytes.
  unsigned highest = 0;
  const std::size_t wanted = std::min(stem.size(), kDosNameField);
  for (std::size_t shown = 0; shown <= wanted; ++shown) {
    const auto found = highestByStart_.find(std::string(stem.substr(0, shown)));
    if (found == highestByStart_.end()) continue;
    for (std::size_t size = wanted; size < found->second.size(); ++size) {
      highest = std::max(highest, found->second[size]);
    }
  }
  const unsigned number = highest + 1;
  const std::string tail = "~" + std::to_string(number);
  std::string name(stem.substr(0, kDosNameField - std::min(tail.size(), kDosNameField)));
  const std::string start = name.substr(0, name.find('~'));
  name += tail;
  // The emulator counts a stem that begins with "~" for later names only now and then; more
  // often not, so it never counts here.
  if (!start.empty() || stem.empty()) {
    unsigned& best = highestByStart_[start][std::min(name.size(), kLongestCounted)];
    best = std::max(best, number);
  }
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}

}  // namespace zovida
