// An open document as the editor holds it and as the door reads it. The Language Server
// Protocol carries the text as UTF-8 with lines ended by LF, CR LF or CR, and counts columns
// in UTF-16 code units (or in UTF-8 bytes when both sides agree to); the checks read code page
// 437 bytes whose lines end at a CR. Every character of the editor's text becomes one byte, so
// the byte column of a diagnostic is the character's index in its line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zovida {

enum class PositionEncoding { kUtf16, kUtf8 };

// Stands for a character that code page 437 lacks: no file name holds a NUL and no host board
// name does, so the marker matches no name, where "?" would be a wildcard.
inline constexpr char kNoCodePage437Char = '\0';

// The editor's text split into lines (each without its line end); a line end at the very end
// makes no extra line for the checks but the editor has one more, empty line there.
class EditorText {
 public:
  explicit EditorText(std::string text);

  const std::string& text() const { return text_; }
  std::size_t lineCount() const { return starts_.size(); }
  // REQUIRES: line < lineCount(); 0-based.
  std::string_view line(std::size_t line) const;
  // Whether any line ends with a LF that no CR comes before.
  bool hasLoneLf() const { return loneLf_; }

  // The bytes the door would read from this text saved with CR LF line ends: every character as
  // its code page 437 byte (kNoCodePage437Char where it has none), each line ended by CR LF.
  std::string controlFileBytes() const;
  // The text with every line end CR LF.
  std::string withCrLf() const;

 private:
  std::string text_;
  std::vector<std::size_t> starts_;  // where each line begins in text_
  std::vector<std::size_t> ends_;    // where each line's text ends, before its line end
  bool loneLf_ = false;
};

// The column, in encoding's units, of the character with index characters of line (clamped to
// the line's end). line: UTF-8 text of one line.
std::size_t editorColumn(std::string_view line, std::size_t characters, PositionEncoding encoding);

}  // namespace zovida
