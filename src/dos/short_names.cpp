#include "dos/short_names.h"

#include <algorithm>
#include <charconv>

#include "dos/dos_key.h"

namespace zovida {
namespace {

std::string dosUpperCased(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), dosUpperCase);
  return upper;
}

// Returns true iff name (its one trailing dot dropped) is an 8.3 name the emulator keeps.
bool keepsItsForm(std::string_view name) {
  if (name.empty() || name == ".." || name.find(' ') != std::string_view::npos) return false;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return name.size() <= kDosNameField;
  return dot <= kDosNameField && name.size() - dot - 1 <= kDosExtensionField;
}

// How the emulator's search compares stem (at most eight bytes) with an earlier generated name:
// on as many bytes as come before the name's first "~", or as the stem has less the length of
// the "~M" that follows, whichever is more.
int compareForNumber(std::string_view stem, std::string_view name) {
  const std::size_t tilde = name.find('~');
  const std::size_t numberEnd = std::min(name.find('.', tilde), name.size());
  const std::size_t tail = numberEnd - tilde;
  const std::size_t compared = std::max(tilde, stem.size() > tail ? stem.size() - tail : 0);
  return stem.substr(0, compared).compare(name.substr(0, compared));
}

// The M of a generated name STEM~M.EXT: the digits after the last "~" before the extension.
unsigned numberOf(std::string_view name) {
  const std::string_view shown = name.substr(0, name.find('.'));
  const std::string_view digits = shown.substr(shown.rfind('~') + 1);
  unsigned number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

std::size_t ShortNames::PackedHash::operator()(const Packed& name) const {
  const std::uint64_t mixed = name[0] * 0x9E3779B97F4A7C15u + name[1] * 0xC2B2AE3D27D4EB4Fu;
  return static_cast<std::size_t>(mixed ^ (mixed >> 29));
}

ShortNames::Packed ShortNames::packed(std::string_view name) {
  Packed words{};
  for (std::size_t i = 0; i < name.size() && i < 2 * sizeof(std::uint64_t); ++i) {
    const unsigned shift = static_cast<unsigned>(8 * (7 - i % 8));
    words[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])} << shift;
  }
  return words;
}

std::string ShortNames::unpacked(const Packed& name) {
  std::string bytes;
  for (std::size_t i = 0; i < 2 * sizeof(std::uint64_t); ++i) {
    const auto byte = static_cast<char>((name[i / 8] >> (8 * (7 - i % 8))) & 0xFF);
    if (byte == '\0') break;
    bytes += byte;
  }
  return bytes;
}

unsigned ShortNames::numberFor(std::string_view stem) const {
  stem = stem.substr(0, kDosNameField);
  std::ptrdiff_t low = 0;
  std::ptrdiff_t high = static_cast<std::ptrdiff_t>(generatedNames_.size()) - 1;
  unsigned number = 1;
  while (low <= high) {
    const std::ptrdiff_t middle = low + (high - low) / 2;
    const std::string name = unpacked(generatedNames_.at(static_cast<std::size_t>(middle)));
    const int order = compareForNumber(stem, name);
    if (order == 0) number = numberOf(name) + 1;
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return number;
}

std::string ShortNames::next(std::string_view hostName) {
  std::string_view kept = hostName;
  if (kept.ends_with('.')) kept.remove_suffix(1);
  if (keepsItsForm(kept)) {
    std::string name = dosUpperCased(kept);
    if (taken_.insert(packed(name)).second) return name;
  }
  std::string name = generated(hostName);
  taken_.insert(packed(name));
  return name;
}

std::string ShortNames::generated(std::string_view hostName) {
  std::string blankless;
  for (const char c : hostName) {
    if (c != ' ') blankless += dosUpperCase(c);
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
  const std::string digits = std::to_string(numberFor(stem));
  const std::string tail = "~" + digits;
  std::string name(stem.substr(0, kDosNameField - std::min(tail.size(), kDosNameField)));
  name += tail;
  if (!extension.empty()) name.append(".").append(extension);
  generatedNames_.insert(packed(name));
  return name;
}

}  // namespace zovida
