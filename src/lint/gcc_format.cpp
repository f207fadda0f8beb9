#include <string>

#include "lint/formats.h"
#include "screen/cp437.h"

namespace zovida {
namespace {

class GccFormat : public DiagnosticFormat {
 public:
  explicit GccFormat(std::FILE* output) : output_(output) {}

  void add(std::string_view file, const Diagnostic& diagnostic) override {
    line_.clear();
    appendLocation(file, diagnostic, line_);
    line_.append(severityWord(diagnostic.severity)).append(": ");
    appendUtf8(diagnostic.message, line_);
    line_ += '\n';
    std::fwrite(line_.data(), 1, line_.size(), output_);
  }
  void finish() override {}

 private:
  std::FILE* output_;
  std::string line_;  // the line being written, its storage reused
};

}  // namespace

void appendLocation(std::string_view file, const Diagnostic& diagnostic, std::string& out) {
  // A file name is shown as given, but never as a control sequence.
  out.append(withControlGlyphs(file)).append(":");
  out.append(std::to_string(diagnostic.line));
  out += ':';
  out.append(std::to_string(diagnostic.column));
  out.append(": ");
}

std::string_view severityWord(Severity severity) {
  return severity == Severity::kError ? "error" : "warning";
}

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output) {
  return std::make_unique<GccFormat>(output);
}

}  // namespace zovida
