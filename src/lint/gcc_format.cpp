#include <string>

#include "lint/formats.h"
#include "screen/cp437.h"

namespace zovida {
namespace {

class GccFormat : public DiagnosticFormat {
 public:
  explicit GccFormat(std::FILE* output) : output_(output) {}

  void add(std::string_view file, const Diagnostic& diagnostic) override {
    std::string line = locationOf(file, diagnostic);
    line.append(severityWord(diagnostic.severity)).append(": ");
    line.append(toUtf8(diagnostic.message)).append("\n");
    std::fwrite(line.data(), 1, line.size(), output_);
  }
  void finish() override {}

 private:
  std::FILE* output_;
};

}  // namespace

std::string locationOf(std::string_view file, const Diagnostic& diagnostic) {
  // A file name is shown as given, but never as a control sequence.
  return withControlGlyphs(file) + ":" + std::to_string(diagnostic.line) + ":" +
         std::to_string(diagnostic.column) + ": ";
}

std::string_view severityWord(Severity severity) {
  return severity == Severity::kError ? "error" : "warning";
}

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output) {
  return std::make_unique<GccFormat>(output);
}

}  // namespace zovida
