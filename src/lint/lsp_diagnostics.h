// The language server's answers about one checked document, as protocol values: its
// diagnostics (severity error or warning, source "zedoruru", code the JSON format's kind, the
// message as the other formats word it) and the quick fixes for the lines a client asks about:
// the word a problem names replaced by what the lint suggests, and the whole text given CR LF
// line ends when the file on disk has LF line ends and the editor's text has them too. A
// problem that kept the text from being checked, one of the emulator's configuration and one
// of the file on disk are shown on the first line.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "lint/editor_text.h"
#include "lint/lsp_check.h"

namespace zovida {

inline constexpr std::string_view kDiagnosticSource = "zedoruru";
// The code of the first line's diagnostic when the text could not be checked.
inline constexpr std::string_view kNotCheckedKind = "not-checked";
inline constexpr std::string_view kDosboxConfKind = "dosbox-conf";

// What the server knows of one document's text and its last check.
struct CheckedDocument {
  const std::string& uri;
  const EditorText& text;
  const DocumentCheck& check;
  const std::vector<Problem>& onDisk;  // see checkFileOnDisk
  PositionEncoding encoding;
};

// Appends the diagnostics of publishDiagnostics to json as the elements of an array, without
// its brackets: each is made and written on its own, so a text with millions of problems never
// holds them all as JSON values (whose destruction itself needs memory).
void appendLspDiagnostics(const CheckedDocument& document, std::string& json);

// The JSON text of value, with any text that is no UTF-8 shown with replacements.
std::string jsonText(const nlohmann::json& value);

// The code actions for the lines from firstLine to lastLine (0-based, inclusive): an array.
nlohmann::json lspQuickFixes(const CheckedDocument& document, std::size_t firstLine,
                             std::size_t lastLine);

// Returns code page 437 bytes as the characters they are (not their glyphs), in UTF-8: the text
// an edit puts into the editor's document.
std::string utf8FromCodePage437(std::string_view bytes);

}  // namespace zovida
