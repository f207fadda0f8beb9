#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/checked_write.h"
#include "lint/formats.h"
#include "screen/glyphs.h"

namespace zovida {
namespace {

// Returns the JSON text with each DEL and C1 character escaped as \u00XX, which means the same
// to a JSON reader: nlohmann/json escapes C0 characters only. In valid UTF-8 a C1 character is
// 0xC2 and a byte from 0x80 to 0x9F, and 0xC2 is never a continuation byte.
std::string withoutRawControls(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte == 0x7F) {
      out += "\\u007f";
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      out.append("\\u00").append(1, kHex[next >> 4]).append(1, kHex[next & 0xF]);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A JSON string of the glyphs of bytes, as the library would write it. Glyphs are never control
// codes, DEL or C1 characters, so only the quote and the backslash need escaping, and, when only
// ASCII may be written, every glyph beyond it (all are in the basic plane).
void appendGlyphString(std::string_view bytes, bool asciiOnly, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (;;) {
    const std::size_t special = std::min(bytes.find('"'), bytes.find('\\'));
    const std::string_view plain = bytes.substr(0, special);
    if (!asciiOnly) {
      appendUtf8(plain, out);
    } else {
      for (char byte : plain) {
        const char32_t codePoint = glyphCodePoint(static_cast<unsigned char>(byte));
        if (codePoint < 0x80) {
          out += static_cast<char>(codePoint);
        } else {
          out.append("\\u");
          for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(codePoint >> shift) & 0xF];
        }
      }
    }
    if (special == std::string_view::npos) break;
    out += '\\';
    out += bytes[special];
    bytes.remove_prefix(special + 1);
  }
  out += '"';
}

// One object per line inside the array, so a long run streams instead of building one tree. The
// objects are written directly; only the file's names, which may hold any bytes, go through the
// library, once per file.
class JsonFormat : public DiagnosticFormat {
 public:
  JsonFormat(std::FILE* output, Destination destination)
      : output_(output), destination_(destination) {}

  void add(const LintedFile& file, const Diagnostic& diagnostic) override {
    if (fileFields_.empty() || file.path != path_ || file.givenName != givenName_) {
      path_ = file.path;
      givenName_ = file.givenName;
      const nlohmann::ordered_json names = {{"file", path_}, {"given_name", givenName_}};
      // Names that are not UTF-8 are the only texts that can need replacing.
      fileFields_ = withoutRawControls(
          names.dump(-1, ' ', destination_.asciiOnly(), nlohmann::json::error_handler_t::replace));
      fileFields_.pop_back();  // the closing brace: the diagnostic's own fields follow
    }
    text_.assign(first_ ? "[\n" : ",\n");
    first_ = false;
    text_.append(fileFields_);
    text_.append(",\"line\":").append(std::to_string(diagnostic.line));
    text_.append(",\"column\":").append(std::to_string(diagnostic.column));
    // The severity words and the kind names are plain ASCII words.
    text_.append(",\"severity\":\"").append(severityWord(diagnostic.severity));
    text_.append("\",\"kind\":\"").append(diagnostic.kind).append("\",\"message\":");
    appendGlyphString(diagnostic.message, destination_.asciiOnly(), text_);
    text_.append(",\"raw_line\":");
    appendGlyphString(diagnostic.rawLine, destination_.asciiOnly(), text_);
    if (diagnostic.earlierLineCount > 0) {
      text_.append(",\"earlier_lines\":[");
      for (std::size_t i = 0; i < diagnostic.earlierLines.size(); ++i) {
        if (i > 0) text_ += ',';
        text_.append(std::to_string(diagnostic.earlierLines[i]));
      }
      text_.append("],\"earlier_line_count\":");
      text_.append(std::to_string(diagnostic.earlierLineCount));
    }
    if (!diagnostic.suggestion.empty()) {
      text_.append(",\"suggestion\":");
      appendGlyphString(diagnostic.suggestion, destination_.asciiOnly(), text_);
      // The reasons are plain ASCII words.
      text_.append(",\"suggestion_reason\":\"").append(diagnostic.suggestionReason) += '"';
    }
    text_ += '}';
    writeOrEnd(output_, text_);
  }

  void finish() override { writeOrEnd(output_, first_ ? "[]\n" : "\n]\n"); }

 private:
  std::FILE* output_;
  Destination destination_;
  bool first_ = true;
  std::string path_;  // the file of the last diagnostic
  std::string givenName_;
  std::string fileFields_;  // "{" and its file and given_name fields, as JSON
  std::string text_;        // the diagnostic being written, its storage reused
};

}  // namespace

std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output, Destination destination) {
  return std::make_unique<JsonFormat>(output, destination);
}

}  // namespace zovida
