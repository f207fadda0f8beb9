#include <string>

#include "base/checked_write.h"
#include "lint/formats.h"

namespace zovida {
namespace {

class GccFormat : public DiagnosticFormat {
 public:
  GccFormat(std::FILE* output, Destination destination)
      : output_(output), destination_(destination) {}

  void add(const LintedFile& file, const Diagnostic& diagnostic) override {
    std::string line = locationOf(file, diagnostic, destination_);
    line.append(severityWord(diagnostic.severity)).append(": ");
    line.append(shownGlyphs(diagnostic.message, destination_)).append("\n");
    writeOrEnd(output_, line);
  }
  void finish() override {}

 private:
  std::FILE* output_;
  Destination destination_;
};

}  // namespace

std::string locationOf(const LintedFile& file, const Diagnostic& diagnostic,
                       Destination destination) {
  return shownFileName(file.path, destination) + ":" + std::to_string(diagnostic.line) + ":" +
         std::to_string(diagnostic.column) + ": ";
}

std::string_view severityWord(Severity severity) {
  return severity == Severity::kError ? "error" : "warning";
}

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output, Destination destination) {
  return std::make_unique<GccFormat>(output, destination);
}

}  // namespace zovida
