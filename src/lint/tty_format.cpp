#include <algorithm>
#include <cstdint>
#include <string>

#include "base/checked_write.h"
#include "lint/formats.h"

namespace zovida {
namespace {

constexpr std::size_t kGutterDigits = 5;

// SGR sequences, or nothing without colour.
struct Palette {
  std::string_view bold, error, warning, caret, reset;
};
constexpr Palette kColours{"\x1b[1m", "\x1b[1;31m", "\x1b[1;35m", "\x1b[1;32m", "\x1b[0m"};
constexpr Palette kPlain{};

//   zib.ctl:12:1: error: MESSAGE
//      12 | RESTRICT 50
//         | ^
class TtyFormat : public DiagnosticFormat {
 public:
  TtyFormat(std::FILE* output, Destination destination, bool colour)
      : output_(output), destination_(destination), palette_(colour ? kColours : kPlain) {}

  void add(const LintedFile& file, const Diagnostic& d) override {
    const Palette& p = palette_;
    std::string& text = text_;
    text.assign(p.bold);
    appendLocation(file, d, destination_, text);
    text.append(p.reset);
    text.append(d.severity == Severity::kError ? p.error : p.warning);
    text.append(severityWord(d.severity)).append(":").append(p.reset).append(" ");
    text.append(p.bold);
    appendShownGlyphs(d.message, destination_, text);
    text.append(p.reset).append("\n");

    std::string number = std::to_string(d.line);
    const std::size_t width = std::max(kGutterDigits, number.size());
    number.insert(0, width - number.size(), ' ');
    text.append(number).append(" | ");
    appendShownGlyphs(d.rawLine, destination_, text);
    text.append("\n");
    text.append(width, ' ').append(" | ");
    text.append(static_cast<std::size_t>(std::max<std::int64_t>(d.column - 1, 0)), ' ');
    text.append(p.caret).append("^").append(p.reset).append("\n");
    writeOrEnd(output_, text);
  }
  void finish() override {}

 private:
  std::FILE* output_;
  Destination destination_;
  Palette palette_;
  std::string text_;  // the diagnostic being written, its storage reused
};

}  // namespace

std::unique_ptr<DiagnosticFormat> makeTtyFormat(std::FILE* output, bool colour,
                                                Destination destination) {
  return std::make_unique<TtyFormat>(output, destination, colour);
}

}  // namespace zovida
