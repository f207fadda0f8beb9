#include <algorithm>
#include <nlohmann/json.hpp>

#include "lint/formats.h"
#include "screen/cp437.h"

namespace zovida {
namespace {

// A JSON string of the glyphs of bytes. Glyphs are valid UTF-8 and never control codes, so only
// the quote and the backslash need escaping.
void appendGlyphString(std::string_view bytes, std::string& out) {
  out += '"';
  for (;;) {
    const std::size_t special = std::min(bytes.find('"'), bytes.find('\\'));
    appendUtf8(bytes.substr(0, special), out);
    if (special == std::string_view::npos) break;
    out += '\\';
    out += bytes[special];
    bytes.remove_prefix(special + 1);
  }
  out += '"';
}

// One object per line inside the array, written directly: a long run streams, and no tree is
// built per diagnostic.
class JsonFormat : public DiagnosticFormat {
 public:
  explicit JsonFormat(std::FILE* output) : output_(output) {}

  void add(std::string_view file, const Diagnostic& diagnostic) override {
    if (file != file_ || fileString_.empty()) {
      // A file name may hold any bytes: the library escapes it, and replaces what is not UTF-8.
      file_ = file;
      fileString_ =
          nlohmann::json(file_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text_.assign(first_ ? "[\n" : ",\n");
    first_ = false;
    text_.append("{\"file\":").append(fileString_);
    text_.append(",\"line\":");
    text_.append(std::to_string(diagnostic.line));
    text_.append(",\"column\":");
    text_.append(std::to_string(diagnostic.column));
    // The severity words and the kind names are plain ASCII words.
    text_.append(",\"severity\":\"").append(severityWord(diagnostic.severity));
    text_.append("\",\"kind\":\"").append(diagnostic.kind).append("\",\"message\":");
    appendGlyphString(diagnostic.message, text_);
    text_.append(",\"raw_line\":");
    appendGlyphString(diagnostic.rawLine, text_);
    if (diagnostic.earlierLineCount > 0) {
      text_.append(",\"earlier_lines\":[");
      for (std::size_t i = 0; i < diagnostic.earlierLines.size(); ++i) {
        if (i > 0) text_ += ',';
        text_.append(std::to_string(diagnostic.earlierLines[i]));
      }
      text_.append("],\"earlier_line_count\":").append(std::to_string(diagnostic.earlierLineCount));
    }
    text_ += '}';
    std::fwrite(text_.data(), 1, text_.size(), output_);
  }

  void finish() override { std::fputs(first_ ? "[]\n" : "\n]\n", output_); }

 private:
  std::FILE* output_;
  bool first_ = true;
  std::string file_;        // the file of the last diagnostic
  std::string fileString_;  // its name as a JSON string
  std::string text_;        // the diagnostic being written, its storage reused
};

}  // namespace

std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output) {
  return std::make_unique<JsonFormat>(output);
}

}  // namespace zovida
