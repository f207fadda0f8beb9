// The output formats of the lint. Each writes one document for the whole lint run to its
// output, text as UTF-8 through the glyph table:
//  - gcc:  FILE:LINE:COLUMN: error: MESSAGE, one line per diagnostic ("warning:" for warnings);
//  - json: one array of objects with file, given_name, line, column, severity, kind, message
//          and raw_line;
//          a repeated area number adds earlier_lines (the first few) and earlier_line_count;
//          a board name nearly right adds suggestion (the host's name) and suggestion_reason;
//  - tty:  the gcc line, then the line echoed and a caret under the column, as compilers show
//          them; in colour when asked.
// The destination decides how glyphs and file names are shown (screen/shown_text.h); JSON on a
// terminal whose locale is not UTF-8 escapes every character beyond ASCII, and JSON never
// carries a DEL or C1 character unescaped.
// Output is left to the stream's buffer: nothing is flushed per diagnostic.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "lint/diagnostic.h"
#include "screen/shown_text.h"

namespace zovida {

enum class FormatKind { kGcc, kJson, kTty };

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output, Destination destination = {});
std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output, Destination destination = {});
std::unique_ptr<DiagnosticFormat> makeTtyFormat(std::FILE* output, bool colour,
                                                Destination destination = {});

// Appends "FILE:LINE:COLUMN: " to out; with the severity word, shared by the gcc and tty lines.
void appendLocation(const LintedFile& file, const Diagnostic& diagnostic, Destination destination,
                    std::string& out);
std::string_view severityWord(Severity severity);

}  // namespace zovida
