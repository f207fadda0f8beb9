#include "lint/lsp_diagnostics.h"

#include <algorithm>
#include <cstdint>

#include "base/code_page_437.h"
#include "base/utf8.h"
#include "lint/file_hint_warnings.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

constexpr int kLspError = 1;
constexpr int kLspWarning = 2;

nlohmann::json position(std::size_t line, std::size_t character) {
  return {{"line", line}, {"character", character}};
}

// The 0-based line of the editor's text that problem is on: the end-of-run warnings stand at
// the last line read, which the editor has too.
std::size_t lineOf(const Problem& problem, const EditorText& text) {
  const auto line = static_cast<std::size_t>(std::max<std::int64_t>(problem.line, 1) - 1);
  return std::min(line, text.lineCount() - 1);
}

nlohmann::json rangeOf(const Problem& problem, const CheckedDocument& document) {
  const std::size_t line = lineOf(problem, document.text);
  const std::string_view text = document.text.line(line);
  return {{"start", position(line, editorColumn(text, problem.column, document.encoding))},
          {"end",
           position(line, editorColumn(text, problem.column + problem.width, document.encoding))}};
}

nlohmann::json wholeTextRange(const CheckedDocument& document) {
  const std::size_t last = document.text.lineCount() - 1;
  const std::string_view text = document.text.line(last);
  return {{"start", position(0, 0)},
          {"end", position(last, editorColumn(text, text.size(), document.encoding))}};
}

// The message in UTF-8 as the other formats show it, but for the editor's characters that code
// page 437 lacks: each stands as U+FFFD, where its marker would show as a blank.
std::string messageText(std::string_view message) {
  std::string text;
  for (std::size_t start = 0;;) {
    const std::size_t marker = message.find(kNoCodePage437Char, start);
    text += toUtf8(message.substr(start, marker - start));
    if (marker == std::string_view::npos) return text;
    appendUtf8(kReplacementChar, text);
    start = marker + 1;
  }
}

nlohmann::json diagnosticOf(const Problem& problem, const CheckedDocument& document) {
  return {{"range", rangeOf(problem, document)},
          {"severity", problem.severity == Severity::kError ? kLspError : kLspWarning},
          {"source", kDiagnosticSource},
          {"code", problem.kind},
          {"message", messageText(problem.message)}};
}

nlohmann::json firstLineDiagnostic(int severity, std::string_view kind,
                                   const std::string& message) {
  return {{"range", {{"start", position(0, 0)}, {"end", position(0, 0)}}},
          {"severity", severity},
          {"source", kDiagnosticSource},
          {"code", kind},
          {"message", message}};
}

}  // namespace

std::string utf8FromCodePage437(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) appendUtf8(codePage437Char(static_cast<unsigned char>(byte)), text);
  return text;
}

std::string jsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendLspDiagnostics(const CheckedDocument& document, std::string& json) {
  bool first = true;
  const auto append = [&](const nlohmann::json& diagnostic) {
    if (!first) json += ',';
    first = false;
    json += jsonText(diagnostic);
  };
  if (!document.check.failure.empty()) {
    append(firstLineDiagnostic(kLspError, kNotCheckedKind, document.check.failure));
  }
  for (const std::string& problem : document.check.setupProblems) {
    append(firstLineDiagnostic(kLspWarning, kDosboxConfKind, problem));
  }
  for (const Problem& problem : document.onDisk) append(diagnosticOf(problem, document));
  for (const Problem& problem : document.check.problems) append(diagnosticOf(problem, document));
}

nlohmann::json lspQuickFixes(const CheckedDocument& document, std::size_t firstLine,
                             std::size_t lastLine) {
  nlohmann::json actions = nlohmann::json::array();
  const auto add = [&](const Problem& problem, const std::string& title, nlohmann::json edit) {
    actions.push_back({{"title", title},
                       {"kind", "quickfix"},
                       {"isPreferred", true},
                       {"diagnostics", nlohmann::json::array({diagnosticOf(problem, document)})},
                       {"edit", {{"changes", {{document.uri, nlohmann::json::array({edit})}}}}}});
  };
  if (firstLine == 0) {
    for (const Problem& problem : document.onDisk) {
      if (problem.kind != kLfLineEndKind || !document.text.hasLoneLf()) continue;
      add(problem, "Convert the line ends to CR LF",
          {{"range", wholeTextRange(document)}, {"newText", document.text.withCrLf()}});
    }
  }
  for (const Problem& problem : document.check.problems) {
    const std::size_t line = lineOf(problem, document.text);
    if (problem.replacement.empty() || line < firstLine || line > lastLine) continue;
    const std::string replacement = utf8FromCodePage437(problem.replacement);
    add(problem, "Replace with " + replacement,
        {{"range", rangeOf(problem, document)}, {"newText", replacement}});
  }
  return actions;
}

}  // namespace zovida
