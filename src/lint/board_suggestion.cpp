#include "lint/board_suggestion.h"

#include <algorithm>
#include <string>

#include "base/code_page_437.h"
#include "base/text.h"
#include "lint/keyword_suggestion.h"

namespace zovida {

std::optional<BoardSuggestion> suggestBoardName(std::string_view name,
                                                const HostBoardList& hostBoards) {
  // Longer than any host name by more than the edits allowed: no copy of a line-long name.
  if (name.empty() || name.size() > kHostBoardNameSize + 2 || hostBoards.holds(name)) {
    return std::nullopt;
  }
  const std::string upperName = upperCase(name);
  for (const std::string& board : hostBoards.names()) {
    if (board.size() == name.size() && upperCase(board) == upperName) {
      return BoardSuggestion{board, BoardSuggestionReason::kLetterCase};
    }
  }
  const std::size_t allowed = allowedEdits(name.size());
  std::optional<BoardSuggestion> nearest;
  std::size_t nearestDistance = allowed + 1;
  for (const std::string& board : hostBoards.names()) {
    // A name as long as a line costs nothing: lengths too far apart cannot be close.
    const std::size_t lengthGap =
        std::max(name.size(), board.size()) - std::min(name.size(), board.size());
    if (lengthGap >= nearestDistance) continue;
    const std::size_t distance = editDistance(upperName, upperCase(board));
    if (distance < nearestDistance) {
      nearest = BoardSuggestion{board, BoardSuggestionReason::kSpelling};
      nearestDistance = distance;
    }
  }
  return nearest;
}

void addBoardSuggestion(const BoardSuggestion& suggestion, Diagnostic& boardNotFound) {
  boardNotFound.message.append(" Did you mean \"").append(suggestion.name).append("\"?");
  boardNotFound.suggestion = suggestion.name;
  boardNotFound.suggestionReason =
      suggestion.reason == BoardSuggestionReason::kLetterCase ? "letter-case" : "spelling";
}

std::optional<std::string_view> hostBoardFromUtf8(std::string_view name,
                                                  const HostBoardList& hostBoards) {
  std::string converted;
  if (!codePage437FromUtf8(name, converted)) return std::nullopt;
  for (const std::string& board : hostBoards.names()) {
    if (board == converted) return board;
  }
  return std::nullopt;
}

}  // namespace zovida
