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
    line_.clear();
    appendLocation(file, diagnostic, destination_, line_);
    line_.append(severityWord(diagnostic.severity)).append(": ");
    appendShownGlyphs(diagnostic.message, destination_, line_);
    line_ += '\n';
    writeOrEnd(output_, line_);
  }
  void finish() override {}

 private:
  std::FILE* output_;
  Destination destination_;
  std::string line_;  // the line being written, its storage reused
};

}  // namespace

void appendLocation(const LintedFile& file, const Diagnostic& diagnostic, Destination destination,
                    std::string& out) {
  out.append(shownFileName(file.path, destination)).append(":");
  out.append(std::to_string(diagnostic.line)).append(":");
  out.append(std::to_string(diagnostic.column)).append(": ");
}

std::string_view severityWord(Severity severity) {
  return severity == Severity::kError ? "error" : "warning";
}

std::unique_ptr<DiagnosticFormat> makeGccFormat(std::FILE* output, Destination destination) {
  return std::make_unique<GccFormat>(output, destination);
}

}  // namespace zovida
