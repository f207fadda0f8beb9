// DosKey: a name in the two fixed fields DOS compares, eight bytes of name and three of
// extension, each padded with blanks ("WELCOM~1.TXT" is "WELCOM~1TXT", "SHORT" is
// "SHORT      "). DOS cuts every name it is given to these fields before a search, and a
// wildcard works inside its field: "*" turns the rest of its field into "?", and "?" matches any
// byte there, the padding blank included, so "W*E.TXT" is "W*.TXT", "?????.TXT" matches
// "A+B.TXT", and "*" without a dot matches only names without an extension.
//
// How a given name is cut: trailing blanks are dropped; the name field is what comes before
// the first dot, cut to eight bytes, the extension what follows it, cut to three ("SHORT."
// has none). DOS refuses a name with a second dot, a blank inside or a byte of 128 or more: such
// a name matches nothing. Letters a-z are upper-cased; no other byte is.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zovida {

inline constexpr std::size_t kDosNameField = 8;
inline constexpr std::size_t kDosExtensionField = 3;

using DosKey = std::array<char, kDosNameField + kDosExtensionField>;

// The key of a name given to DOS (one part of a path, not "." or ".."), wildcards kept as "?";
// nothing when DOS refuses the name.
std::optional<DosKey> dosKeyOfGiven(std::string_view part);

// The key of an entry's DOS name (as ShortNames makes it); nothing for a name DOS never finds
// (one that ends in a dot).
std::optional<DosKey> dosKeyOfEntry(std::string_view dosName);

// Returns true iff key holds a "?" (a given name's wildcard).
bool isPattern(const DosKey& key);

// The order of keys: byte by byte, bytes unsigned.
bool keyBefore(const DosKey& a, const DosKey& b);

// Returns true iff the entry's key matches pattern field by field.
bool keyMatches(const DosKey& pattern, const DosKey& entry);

}  // namespace zovida
