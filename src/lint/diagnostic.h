// Diagnostic: one problem or end-of-run warning of a control file as the lint shows it. It owns
// its message; the line itself is a view, valid while the format's add() runs, as the reporter
// hands each diagnostic over at once: a line of any length is never copied for it. Texts are
// code-page-437 bytes; every format turns them into UTF-8 through the glyph table, so no control
// byte of a line reaches the output raw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

enum class Severity { kError, kWarning };

struct Diagnostic {
  Severity severity = Severity::kError;
  std::int64_t line = 0;
  std::int64_t column = 1;   // 1-based, in the raw line
  std::string_view kind;     // a fixed name such as "board-not-found"
  std::string message;       // one line, built from the system's report texts
  std::string_view rawLine;  // the line concerned, TABs already turned into blanks
  // A repeated area number: the first earlier lines that held it (at most kNamedEarlierLines)
  // and how many there are in all. One diagnostic per line, so the output stays linear.
  std::vector<std::int64_t> earlierLines;
  std::int64_t earlierLineCount = 0;
  // A board name nearly right: the host's name it most likely meant, and why ("letter-case",
  // "spelling" or "utf-8"); both empty otherwise.
  std::string suggestion;
  std::string_view suggestionReason;
  // A misspelt keyword: the keyword it most likely meant, from the keyword table; empty
  // otherwise. The message names it; no format writes it, the language server's quick fix takes it.
  std::string_view meantKeyword;
};

inline constexpr std::size_t kNamedEarlierLines = 5;

// The warnings a lint run gives besides the checker's reports and end-of-run warnings.
struct LintWarnings {
  bool keywords = true;   // a first word close to a keyword
  bool fileHints = true;  // LF line ends, a byte-order mark, a board name in UTF-8
};

// The control file that diagnostics belong to. path opens it from the folder the lint was
// started in: the host path of the file that was read, relative when it lies below that folder,
// else absolute. givenName is the name as given (a DOS name, in any letter case), or the stored
// name of the default zib.ctl.
struct LintedFile {
  std::string path;
  std::string givenName;
};

// Where diagnostics go: one output document for all files of a lint run. A write that fails
// ends the lint (RunEnded, Ending::kOutputFailure).
class DiagnosticFormat {
 public:
  virtual ~DiagnosticFormat() = default;
  virtual void add(const LintedFile& file, const Diagnostic& diagnostic) = 0;
  // Called once, after the last file.
  virtual void finish() = 0;
};

}  // namespace zovida
