// Board names nearly right: a MSGAREA board name that the host board list does not hold, but
// that most likely meant one of its names. The look-up itself is exact, as the door's is; these
// only say which name was meant, for a "did you mean" in a message or an editor's quick fix.
#pragma once

#include <optional>
#include <string_view>

#include "hostcfg/host_board_list.h"
#include "lint/diagnostic.h"

namespace zovida {

enum class BoardSuggestionReason {
  kLetterCase,  // equal to the host name but for letter case
  kSpelling,    // within a few edits of the host name
};

struct BoardSuggestion {
  std::string_view name;  // the host's name: a view into the host board list
  BoardSuggestionReason reason;
};

// The host board name that name most likely meant: the first that equals it but for letter case
// (by the system's upper-casing rule), else the nearest (the first in list order among equally
// near ones) within an edit distance of 2 for names of 7 or more characters and 1 for names of
// 4 to 6, letter case not counting; nothing for a name the list holds, or none is close to.
std::optional<BoardSuggestion> suggestBoardName(std::string_view name,
                                                const HostBoardList& hostBoards);

// The host board name that name is the UTF-8 form of (a control file saved in UTF-8, where the
// host's names are code page 437), or nothing.
std::optional<std::string_view> hostBoardFromUtf8(std::string_view name,
                                                  const HostBoardList& hostBoards);

// Adds suggestion to the board-not-found diagnostic: " Did you mean "NAME"?" after its message,
// and its suggestion fields.
void addBoardSuggestion(const BoardSuggestion& suggestion, Diagnostic& boardNotFound);

}  // namespace zovida
