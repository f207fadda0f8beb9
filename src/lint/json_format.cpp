#include <nlohmann/json.hpp>

#include "base/checked_write.h"
#include "lint/formats.h"
#include "screen/cp437.h"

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

// One object per line inside the array, so a long run streams instead of building one tree.
class JsonFormat : public DiagnosticFormat {
 public:
  JsonFormat(std::FILE* output, Destination destination)
      : output_(output), destination_(destination) {}

  void add(const LintedFile& file, const Diagnostic& diagnostic) override {
    nlohmann::ordered_json object = {
        {"file", file.path},
        {"given_name", file.givenName},
        {"line", diagnostic.line},
        {"column", diagnostic.column},
        {"severity", severityWord(diagnostic.severity)},
        {"kind", diagnostic.kind},
        {"message", toUtf8(diagnostic.message)},
        {"raw_line", toUtf8(diagnostic.rawLine)},
    };
    if (diagnostic.earlierLineCount > 0) {
      object["earlier_lines"] = diagnostic.earlierLines;
      object["earlier_line_count"] = diagnostic.earlierLineCount;
    }
    // File names that are not UTF-8 are the only texts that can need replacing.
    std::string text = withoutRawControls(
        object.dump(-1, ' ', destination_.asciiOnly(), nlohmann::json::error_handler_t::replace));
    text.insert(0, first_ ? "[\n" : ",\n");
    first_ = false;
    writeOrEnd(output_, text);
  }

  void finish() override { writeOrEnd(output_, first_ ? "[]\n" : "\n]\n"); }

 private:
  std::FILE* output_;
  Destination destination_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output, Destination destination) {
  return std::make_unique<JsonFormat>(output, destination);
}

}  // namespace zovida
