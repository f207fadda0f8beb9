// Misspelt keywords: a line that matches no keyword test, but whose first word is close to a
// keyword, most likely meant that keyword; the checker, like the door, would skip it without a
// word. Close means within an edit distance of 1 for words of 4 to 6 letters and 2 for longer
// ones, an exchange of two neighbouring letters counting as one edit; words of 3 letters or
// fewer are never taken for keywords. The word is compared in upper case, as the keyword tests
// compare the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "lint/diagnostic.h"

namespace zovida {

inline constexpr std::string_view kUnknownKeywordKind = "unknown-keyword";

// The edits a word of wordLength characters may be from the word it most likely meant: 0 for 3
// or fewer, 1 for 4 to 6, 2 for more. Board names are held to the same rule.
std::size_t allowedEdits(std::size_t wordLength);

// The edit distance of a and b: insertions, deletions, substitutions and exchanges of two
// neighbours, each counting one (no substring is edited twice).
std::size_t editDistance(std::string_view a, std::string_view b);

// The keyword that word (upper case) is close to: the nearest, the first in table order among
// equally near ones; nothing when none is close.
std::optional<std::string_view> keywordCloseTo(std::string_view word);

// The warning for a line that no keyword test matched, when its first word is close to a
// keyword; column and word as they stand in the raw line.
std::optional<Diagnostic> misspeltKeyword(std::int64_t lineNumber, std::string_view rawLine,
                                          std::string_view normalizedLine);

}  // namespace zovida
