// One check of an open document for the language server: the lint's run over the editor's
// text, as the door would read it saved with CR LF line ends, against the CONFIG.CTL and the
// drives of the document's folder, found as the lint finds them after "-C FOLDER". Nothing is
// kept between checks, so a CONFIG.CTL changed on disk is read again at the next one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lint/diagnostic.h"
#include "lint/editor_text.h"

namespace zovida {

// A diagnostic with its texts owned, and what a quick fix puts in place of its word.
struct Problem {
  Severity severity = Severity::kError;
  std::int64_t line = 1;   // 1-based
  std::size_t column = 0;  // 0-based character of the line
  std::size_t width = 0;   // characters of the word or quoted name at column (0 at the line's end)
  std::string kind;
  std::string message;      // code page 437 bytes, as the other formats take it
  std::string replacement;  // code page 437 bytes for the word; empty when no fix is known
};

struct DocumentCheck {
  std::vector<Problem> problems;
  std::string failure;  // UTF-8: why the text could not be checked; empty when it was
  std::vector<std::string> setupProblems;  // the emulator configuration's, one line each
};

// Checks text as the control file at path (a host path, UTF-8; empty for a document with no
// file) from folder.
DocumentCheck checkDocument(const EditorText& text, const std::string& path,
                            const std::string& folder, LintWarnings warnings);

// The lint's warnings about the bytes of the file at path as they lie on disk, which the door
// reads whatever the editor shows: LF line ends, a byte-order mark, a board name in UTF-8. Each
// is placed on the first line, its message naming the line on disk where that is another.
// Nothing when the file cannot be read or warnings.fileHints is off.
std::vector<Problem> checkFileOnDisk(const std::string& path, const std::string& folder,
                                     LintWarnings warnings);

}  // namespace zovida
