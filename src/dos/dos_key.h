// DosKey: a name in the two fixed fields DOS compares, eight bytes of name and three of
// extension, each padded with blanks ("WELCOM~1.TXT" is "WELCOM~1TXT", "SHORT" is
// "SHORT      "), packed into integers so that keys sort, and compare, as their bytes do
// (unsigned). DOS cuts every name it is given to these fields before a search, and a wildcard
// works inside its field: "*" turns the rest of its field into "?", and "?" matches any byte
// there, the padding blank included, so "W*E.TXT" is "W*.TXT", "?????.TXT" matches "A+B.TXT",
// and "*" without a dot matches only names without an extension.
//
// How a given name is cut: every blank is dropped, inside it as well as after it ("A B.TXT" is
// "AB.TXT"); the name field is what comes before the first dot, cut to eight bytes, the
// extension what follows it, cut to three ("SHORT." has none). A name matches nothing that the
// emulator's DOS refuses even past the cut: a second dot, a control code, one of
// " , : ; < = > [ ] | or a byte of 127 or more. Letters a-z are upper-cased; no other byte is.
// An entry's DOS name of several dots (the emulator keeps "v1.2.3" as "V1.2.3") is parted at
// its last dot, so only a wildcard finds it: "*.3" and "V1?2.3" do, "V1.*" does not.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zovida {

inline constexpr std::size_t kDosNameField = 8;
inline constexpr std::size_t kDosExtensionField = 3;

// The fields' bytes, the first in the highest byte of each.
struct DosKey {
  std::uint64_t name = 0;
  std::uint32_t extension = 0;
  auto operator<=>(const DosKey&) const = default;
};

// A name given to DOS: its key, and which of its bytes must match (a "?" need not).
struct DosMatch {
  DosKey key;
  DosKey mask;  // 0xFF for each byte that must be equal, 0 for a wildcard's

  bool isPattern() const;
  bool matches(const DosKey& entry) const;
};

// c as DOS upper-cases a name: a-z become A-Z, every other byte stays.
inline char dosUpperCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The match of a name given to DOS (one part of a path, not "." or ".."); nothing when DOS
// refuses the name.
std::optional<DosMatch> dosMatchOfGiven(std::string_view part);

// The key of an entry's DOS name (as ShortNames makes it); nothing for a name DOS never finds
// (one that ends in a dot).
std::optional<DosKey> dosKeyOfEntry(std::string_view dosName);

// The DOS name a key stands for: its fields without their padding, parted by a dot when there
// is an extension ("WELCOM~1.TXT", "SHORT", ".A").
std::string dosNameOf(const DosKey& key);

// The eleven bytes of a key's fields, padding included.
std::array<char, kDosNameField + kDosExtensionField> fieldBytesOf(const DosKey& key);

}  // namespace zovida
