#include "lint/keyword_suggestion.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "base/text.h"
#include "run/keyword_table.h"

namespace zovida {
namespace {

constexpr std::size_t kShortestWord = 4;
constexpr std::size_t kLongestOneEditWord = 6;

std::string_view firstWord(std::string_view text) { return text.substr(0, text.find(kBlank)); }

}  // namespace

std::size_t allowedEdits(std::size_t wordLength) {
  if (wordLength < kShortestWord) return 0;
  return wordLength <= kLongestOneEditWord ? 1 : 2;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  // Three rows of the table: for a's first i - 2, i - 1 and i characters.
  std::vector<std::size_t> twoBack(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], twoBack[j - 2] + 1);
      }
    }
    std::swap(twoBack, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

std::optional<std::string_view> keywordCloseTo(std::string_view word) {
  const std::size_t allowed = allowedEdits(word.size());
  std::optional<std::string_view> nearest;
  std::size_t nearestDistance = allowed + 1;
  for (const std::string_view keyword : keywords()) {
    // Lengths further apart than the edits allowed cannot be close; long lines cost nothing.
    const std::size_t lengthGap =
        std::max(word.size(), keyword.size()) - std::min(word.size(), keyword.size());
    if (lengthGap >= nearestDistance) continue;
    const std::size_t distance = editDistance(word, keyword);
    if (distance < nearestDistance) {
      nearest = keyword;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::optional<Diagnostic> misspeltKeyword(std::int64_t lineNumber, std::string_view rawLine,
                                          std::string_view normalizedLine) {
  const auto keyword = keywordCloseTo(firstWord(normalizedLine));
  if (!keyword) return std::nullopt;
  const std::size_t start = rawLine.size() - trimLeadingBlanks(rawLine).size();
  const std::string_view word = firstWord(rawLine.substr(start));
  Diagnostic diagnostic;
  diagnostic.severity = Severity::kWarning;
  diagnostic.line = lineNumber;
  diagnostic.column = static_cast<std::int64_t>(start) + 1;
  diagnostic.kind = kUnknownKeywordKind;
  diagnostic.message =
      "unknown keyword \"" + std::string(word) + "\"; did you mean " + std::string(*keyword) + "?";
  diagnostic.rawLine = rawLine;
  diagnostic.meantKeyword = *keyword;
  return diagnostic;
}

}  // namespace zovida
