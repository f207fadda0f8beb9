// The output formats of the lint. Each writes one document for the whole lint run to its
// output, text as UTF-8 through the glyph table:
//  - gcc:  FILE:LINE:COLUMN: error: MESSAGE, one line per diagnostic ("warning:" for warnings);
//  - json: one array of objects with file, line, column, severity, kind, message and raw_line;
//          a repeated area number adds earlier_lines (the first few) and earlier_line_count;
//  - tty:  the gcc line, then the line echoed and a caret under the column, as compilers show
//          them; in colour when asked.
// Output is left to the stream's buffer: nothing is flushed per diagnostic.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "lint/diagnostic.h"

namespace zovida {

enum class FormatKind { kGcc, kJson, kTty };

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output);
std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output);
std::unique_ptr<DiagnosticFormat> makeTtyFormat(std::FILE* output, bool colour);

// "FILE:LINE:COLUMN: " and the severity word, shared by the gcc and tty lines.
std::string locationOf(std::string_view file, const Diagnostic& diagnostic);
std::string_view severityWord(Severity severity);

}  // namespace zovida
