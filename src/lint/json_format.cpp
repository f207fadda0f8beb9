#include <nlohmann/json.hpp>

#include "lint/formats.h"
#include "screen/cp437.h"

namespace zovida {
namespace {

// One object per line inside the array, so a long run streams instead of building one tree.
class JsonFormat : public DiagnosticFormat {
 public:
  explicit JsonFormat(std::FILE* output) : output_(output) {}

  void add(std::string_view file, const Diagnostic& diagnostic) override {
    nlohmann::ordered_json object = {
        {"file", file},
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
    // A file name that is not UTF-8 is the only text that can need replacing.
    std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.insert(0, first_ ? "[\n" : ",\n");
    first_ = false;
    std::fwrite(text.data(), 1, text.size(), output_);
  }

  void finish() override { std::fputs(first_ ? "[]\n" : "\n]\n", output_); }

 private:
  std::FILE* output_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<DiagnosticFormat> makeJsonFormat(std::FILE* output) {
  return std::make_unique<JsonFormat>(output);
}

}  // namespace zovida
