#include "lint/file_hint_warnings.h"

#include <cstdint>
#include <string>
#include <utility>

namespace zovida {
namespace {

Diagnostic warningAt(std::int64_t line, std::string_view rawLine, std::int64_t column,
                     std::string_view kind, std::string message) {
  Diagnostic diagnostic;
  diagnostic.severity = Severity::kWarning;
  diagnostic.line = line;
  diagnostic.column = column;
  diagnostic.kind = kind;
  diagnostic.message = std::move(message);
  diagnostic.rawLine = rawLine;
  return diagnostic;
}

}  // namespace

void FileHintWarnings::lineRead(const Line& line) {
  if (!reporter_.warnings().fileHints) return;
  const bool hadByteOrderMark = hints_.byteOrderMark();
  const bool hadLfLineEnd = hints_.lfLineEnd().has_value();
  hints_.see(line);
  if (!hadByteOrderMark && hints_.byteOrderMark()) {
    reporter_.add(
        warningAt(line.number, line.raw(), 1, kByteOrderMarkKind, byteOrderMarkMessage()));
  }
  if (!hadLfLineEnd && hints_.lfLineEnd()) {
    const LfLineEnd& found = *hints_.lfLineEnd();
    reporter_.add(
        warningAt(line.number, line.raw(), found.column, kLfLineEndKind, lfLineEndMessage(found)));
  }
}

Diagnostic utf8BoardNameWarning(const Report& boardNotFound, std::string_view hostBoard) {
  std::string message = "board name \"";
  message.append(boardNotFound.value)
      .append("\" is the UTF-8 form of the host's board \"")
      .append(hostBoard)
      .append("\", whose name is code page 437; save the control file in code page 437");
  Diagnostic diagnostic = warningAt(boardNotFound.lineNumber, boardNotFound.rawLine,
                                    boardNotFound.column, kUtf8BoardNameKind, std::move(message));
  diagnostic.suggestion = hostBoard;
  diagnostic.suggestionReason = "utf-8";
  return diagnostic;
}

}  // namespace zovida
