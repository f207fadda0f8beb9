#include "lint/keyword_suggestion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "run/keyword_table.h"
#include "hostcfg/hostcfg_test_support.h"
#include "lint/lint_file.h"
#include "lint/lint_test_support.h"

namespace zovida::harness {
namespace {

TEST(EditDistance, CountsInsertionsDeletionsSubstitutionsAndSwaps) {
  const struct {
    std::string_view a, b;
    std::size_t distance;
  } cases[] = {
      {"", "", 0},
      {"NEWS", "NEWS", 0},
      {"", "NEWS", 4},
      {"NEWS", "", 4},
      {"NEW", "NEWS", 1},
      {"NEWSS", "NEWS", 1},
      {"NEWZ", "NEWS", 1},
      {"NEWS", "ENWS", 1},
      {"MSGARAE", "MSGAREA", 1},
      {"MGSARAE", "MSGAREA", 2},
      {"SYSIP", "SYSID", 1},
      {"SYSIP", "SYSOP", 1},
      // Optimal string alignment: a swapped pair is not edited again.
      {"CA", "ABC", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(editDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
    EXPECT_EQ(editDistance(c.b, c.a), c.distance) << c.b << " " << c.a;
  }
}

// The unknown-keyword warnings of a lint run over controlFile, as "LINE:COLUMN: MESSAGE".
std::vector<std::string> keywordWarnings(const std::string& controlFile) {
  const MemoryFileSystem folder = boardFolder(controlFile);
  CollectingFormat format;
  lintControlFile(folder, "zib.ctl", format);
  std::vector<std::string> warnings;
  for (const Diagnostic& d : format.diagnostics) {
    if (d.kind != kUnknownKeywordKind) continue;
    EXPECT_EQ(d.severity, Severity::kWarning);
    EXPECT_TRUE(d.message.ends_with("did you mean " + std::string(d.meantKeyword) + "?"))
        << d.message;
    warnings.push_back(std::to_string(d.line) + ":" + std::to_string(d.column) + ": " + d.message);
  }
  return warnings;
}

bool matchesAKeywordTest(std::string_view line) {
  for (std::string_view keyword : keywords()) {
    if (line.starts_with(keyword)) return true;
  }
  return false;
}

// Every keyword with one letter dropped, doubled, or swapped with the next: a warning naming
// the keyword, unless the word still matches a keyword test (a letter doubled at the end) or
// is too short to be taken for a keyword (NEWS without a letter).
TEST(KeywordSuggestion, EveryKeywordWithOneSlip) {
  std::string controlFile;
  std::vector<std::string> expected;
  std::int64_t line = 0;
  const auto add = [&](const std::string& word, std::string_view keyword) {
    controlFile += word + " X\r\n";
    ++line;
    if (!matchesAKeywordTest(word) && word.size() >= 4) {
      expected.push_back(std::to_string(line) + ":1: unknown keyword \"" + word +
                         "\"; did you mean " + std::string(keyword) + "?");
    }
  };
  for (std::string_view keyword : keywords()) {
    const std::string k(keyword);
    for (std::size_t i = 0; i < k.size(); ++i) {
      add(std::string(k).erase(i, 1), keyword);
      add(std::string(k).insert(i, 1, k[i]), keyword);
      if (i + 1 < k.size()) {
        std::string swapped = k;
        std::swap(swapped[i], swapped[i + 1]);
        add(swapped, keyword);
      }
    }
  }
  EXPECT_GT(expected.size(), 300u);  // most slips warn
  EXPECT_EQ(keywordWarnings(controlFile), expected);
}

TEST(KeywordSuggestion, NearAndFarWords) {
  const struct {
    std::string line;
    std::string_view warning;  // empty: no warning
  } cases[] = {
      {"MSGARAE 4 GENERAL \"General\"", "1: unknown keyword \"MSGARAE\"; did you mean MSGAREA?"},
      {"msgarae 4", "1: unknown keyword \"msgarae\"; did you mean MSGAREA?"},
      {"  \tMsgArae", "4: unknown keyword \"MsgArae\"; did you mean MSGAREA?"},
      {"TMPDIR C:\\TEMP", "1: unknown keyword \"TMPDIR\"; did you mean TEMPDIR?"},
      {"BULETIN B.TXT", "1: unknown keyword \"BULETIN\"; did you mean BULLETIN?"},
      {"WELCOMFILE W.TXT", "1: unknown keyword \"WELCOMFILE\"; did you mean WELCOMEFILE?"},
      {"NWES N.TXT", "1: unknown keyword \"NWES\"; did you mean NEWS?"},
      // Two edits are allowed from 7 letters on, not below.
      {"MGSARAE 4", "1: unknown keyword \"MGSARAE\"; did you mean MSGAREA?"},
      {"SYSLOCATN X", "1: unknown keyword \"SYSLOCATN\"; did you mean SYSLOCATION?"},
      {"SYSLOCAT X", ""},
      {"TMPDR C:\\TEMP", ""},
      {"SYSNA X", ""},
      // As near to two keywords: the first in table order.
      {"SYSIP X", "1: unknown keyword \"SYSIP\"; did you mean SYSID?"},
      // Lines that match a keyword test are keyword lines, whatever follows the keyword.
      {"NEWSLETTER X", ""},
      {"SYSOPNAME X", ""},
      {"RESTRICTIONS", ""},
      // Far words, short words, comments and empty lines stay silent.
      {"WELCOME W.TXT", ""},
      {"NEW N.TXT", ""},
      {"MSG 1", ""},
      {"HELLO", ""},
      {"QWKNAME BOARD", ""},
      {"MSGAREA4", ""},
      {"; MSGARAE 4", ""},
      {"   ", ""},
      {"", ""},
      {"MSGARAE" + std::string(40000, 'X'), ""},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> expected =
        c.warning.empty() ? std::vector<std::string>{}
                          : std::vector<std::string>{"1:" + std::string(c.warning)};
    EXPECT_EQ(keywordWarnings(c.line + "\r\n"), expected) << c.line;
  }
}

}  // namespace
}  // namespace zovida::harness
