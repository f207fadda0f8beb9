#include "lint/board_suggestion.h"

#include <gtest/gtest.h>

#include <string>

namespace zovida {
namespace {

HostBoardList boardsOf(std::initializer_list<std::string_view> names) {
  HostBoardList boards;
  for (std::string_view name : names) boards.add(name);
  return boards;
}

TEST(SuggestBoardName, LetterCaseFirstThenTheNearestWithinTheEditsTheLengthAllows) {
  const HostBoardList boards =
      boardsOf({"General", "Local Sales", "Sales", "Tech", "Ab", "Caf\x82", "Programs"});
  const struct {
    std::string_view name;
    std::string_view suggested;  // empty: none
    BoardSuggestionReason reason;
  } cases[] = {
      {"local sales", "Local Sales", BoardSuggestionReason::kLetterCase},
      {"GENERAL", "General", BoardSuggestionReason::kLetterCase},
      // Short names only differ in letter case; the code page's own letters count.
      {"ab", "Ab", BoardSuggestionReason::kLetterCase},
      {"CAF\x90", "Caf\x82", BoardSuggestionReason::kLetterCase},
      {"Abc", "", {}},
      // 4 to 6 characters: one edit.
      {"Tehc", "Tech", BoardSuggestionReason::kSpelling},
      {"Sale", "Sales", BoardSuggestionReason::kSpelling},
      {"sals", "Sales", BoardSuggestionReason::kSpelling},
      {"Saels", "Sales", BoardSuggestionReason::kSpelling},
      {"Salesxx", "Sales", BoardSuggestionReason::kSpelling},  // 7 characters: two edits
      {"Sxlxs", "", {}},
      {"Teck1", "", {}},
      // 7 or more characters: two edits, letter case not counting.
      {"Genral", "General", BoardSuggestionReason::kSpelling},
      {"GENRAL", "General", BoardSuggestionReason::kSpelling},
      {"Gneral", "General", BoardSuggestionReason::kSpelling},
      {"Genrl", "", {}},
      {"local salse", "Local Sales", BoardSuggestionReason::kSpelling},
      {"Lcal Sals", "Local Sales", BoardSuggestionReason::kSpelling},
      {"Lcl Sals", "", {}},
      // Names the list holds, the empty name, and names far longer than any host name.
      {"General", "", {}},
      {"", "", {}},
      {"General and a long tail", "", {}},
  };
  for (const auto& c : cases) {
    const auto suggestion = suggestBoardName(c.name, boards);
    if (c.suggested.empty()) {
      EXPECT_FALSE(suggestion) << c.name << " -> " << suggestion->name;
      continue;
    }
    ASSERT_TRUE(suggestion) << c.name;
    EXPECT_EQ(suggestion->name, c.suggested) << c.name;
    EXPECT_EQ(suggestion->reason, c.reason) << c.name;
  }
}

TEST(SuggestBoardName, TheNearestWinsAndTheFirstAmongEquallyNearOnes) {
  EXPECT_EQ(suggestBoardName("Salse", boardsOf({"Sails", "Sales"}))->name, "Sales");
  EXPECT_EQ(suggestBoardName("Programz", boardsOf({"Programmes", "Programs"}))->name, "Programs");
  EXPECT_EQ(suggestBoardName("Tech", boardsOf({"Teck", "Tecj"}))->name, "Teck");
  // Letter case beats a nearer spelling.
  EXPECT_EQ(suggestBoardName("tech", boardsOf({"Tec", "TECH"}))->name, "TECH");
  EXPECT_FALSE(suggestBoardName("General", HostBoardList{}));
}

TEST(HostBoardFromUtf8, NamesWhoseUtf8TextIsAHostName) {
  const HostBoardList boards = boardsOf({"Caf\x82",
                                         "Gr\x81\xE1"
                                         "e",
                                         "General"});
  const struct {
    std::string_view name;
    std::string_view board;  // empty: none
  } cases[] = {
      {"Caf\xC3\xA9", "Caf\x82"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       "Gr\x81\xE1"
       "e"},
      {"General", ""},          // plain ASCII is no UTF-8 mistake
      {"Caf\x82", ""},          // already code page 437
      {"Caf\xC3", ""},          // cut short
      {"Caf\xC3\xA9s", ""},     // converts, but no host name
      {"Caf\xE2\x82\xAC", ""},  // the euro sign: not in the code page
  };
  for (const auto& c : cases) {
    const auto board = hostBoardFromUtf8(c.name, boards);
    if (c.board.empty()) {
      EXPECT_FALSE(board) << c.name;
    } else {
      EXPECT_EQ(board, c.board) << c.name;
    }
  }
}

}  // namespace
}  // namespace zovida
