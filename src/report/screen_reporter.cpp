#include "report/screen_reporter.h"

#include <cstdint>
#include <string_view>

#include "base/run_ended.h"
#include "base/text.h"
#include "report/report_text.h"

namespace zovida {
namespace {

constexpr std::size_t kEchoLength = 78;

// Prints a report's lines: each call prints its text items and ends the line.
class Lines {
 public:
  explicit Lines(Console& console) : console_(console) {}

  Lines& text(std::string_view item) {
    console_.printText(item);
    return *this;
  }
  Lines& number(std::int64_t value) {
    console_.printNumber(static_cast<double>(value));
    return *this;
  }
  Lines& end() {
    console_.lineEnd();
    return *this;
  }
  Lines& line(std::string_view item) { return text(item).end(); }
  // The usual opening: a line end that closes the progress counter's row, then the separator.
  Lines& frame() { return end().line(kSeparatorLine); }
  // One blank and the first 78 characters of the raw line.
  Lines& echo(std::string_view rawLine) {
    return line(std::string(" ").append(rawLine.substr(0, kEchoLength)));
  }
  Lines& caret(std::int64_t blanks) {
    return text(std::string(static_cast<std::size_t>(blanks), kBlank)).line("^");
  }

 private:
  Console& console_;
};

// A headline, " in line#" and the line number as a number item.
void printHeading(Lines& out, std::string_view headline, std::int64_t lineNumber) {
  out.text(std::string(headline).append(report_text::kInLine)).number(lineNumber).end();
}

void printExplanation(Lines& out, ReportKind kind) {
  for (std::string_view line : report_text::explanation(kind)) out.line(line);
}

void printQuoted(Lines& out, std::string_view value) { out.text("\"").text(value).text("\""); }

void printBlockError(Lines& out, const Report& r) {
  out.frame();
  printHeading(out, report_text::kBlockError, r.lineNumber);
  out.end().line(r.rawLine).end();
  printExplanation(out, r.kind);
}

void printParameterError(Lines& out, const Report& r) {
  out.frame();
  printHeading(out, report_text::kParameterError, r.lineNumber);
  out.end().line(report_text::kLineFromControlFile).echo(r.rawLine).end();
  printExplanation(out, r.kind);
}

void printReport(Lines& out, const Report& r) {
  switch (r.kind) {
    case ReportKind::kRestrictInsideBlock:
    case ReportKind::kEndRestrictWithoutBlock:
      printBlockError(out, r);
      return;
    case ReportKind::kSysIdTooLong:
      out.frame().line(r.rawLine).caret(r.column - 1).line(report_text::kSysIdTooLong);
      return;
    case ReportKind::kTempDirWithoutValue:
      out.frame().line(r.rawLine).end().line(report_text::kTempDirWithoutValue);
      return;
    case ReportKind::kPathNotFound:
      out.frame().line(r.rawLine).end().text(r.label);
      printQuoted(out, r.value);
      out.line(report_text::kIsNotFound);
      return;
    case ReportKind::kMissingAreaNumber:
      out.line(r.rawLine).end().line(report_text::kParameterError);
      return;
    case ReportKind::kDuplicateAreaNumber:
      out.frame().text(report_text::kAreaNumberDuplicate).text(r.value).text(report_text::kOnLine);
      out.number(r.lineNumber).end().end();
      out.line(report_text::kLineFromControlFile).line(r.rawLine);
      return;
    case ReportKind::kLongMessageTag:
      out.frame();
      printHeading(out, report_text::kParameterError, r.lineNumber);
      out.end().echo(r.rawLine).caret(r.column);
      printExplanation(out, r.kind);
      return;
    case ReportKind::kUnquotedMessageBase:
    case ReportKind::kSurplusText:
      printParameterError(out, r);
      return;
    case ReportKind::kBoardNotFound:
      out.frame();
      printHeading(out, report_text::kBoardNameError, r.lineNumber);
      out.end().line(report_text::kLineFromControlFile).echo(r.rawLine).end();
      out.text(report_text::kMessageBoard);
      printQuoted(out, r.value);
      out.line(report_text::kNotFoundInHost).end();
      printExplanation(out, r.kind);
      return;
    case ReportKind::kLongBoardName:
      printParameterError(out, r);
      out.text(report_text::kIs).number(r.count).line(report_text::kCharacters);
      return;
  }
}

bool isContinue(const std::optional<Key>& key) {
  return key && !key->extended && upperCaseByte(key->code) == 'C';
}

}  // namespace

void ScreenReporter::finishErrorReport() {
  Console& console = console_;
  console.printText(kSeparatorLine);
  console.lineEnd();
  ++errorCount_;
  console.moveTo(Cursor{kPromptRow, 1});
  console.printText("<C>ontinue, <S>top? ");
  // No key can ever come (input closed) counts as Stop.
  if (isContinue(console.waitKey())) {
    const std::string blanks(kCleanWidth, kBlank);
    for (int row = kFirstCleanRow; row <= kPromptRow; ++row) {
      console.moveTo(Cursor{row, 1});
      console.printText(blanks);
    }
    console.moveTo(savedCursor_);
    if (continued_ && !console.keyWasWaiting()) continued_();
    return;
  }
  console.printText("S");
  console.lineEnd();
  console.lineEnd();
  throw RunEnded{Ending::kStopped};
}

void ScreenReporter::report(const Report& report) {
  // A duplicate number is one screen report per earlier twin, each counted and prompted.
  const std::int64_t times =
      report.kind == ReportKind::kDuplicateAreaNumber ? report.earlierLineCount() : 1;
  for (std::int64_t i = 0; i < times; ++i) {
    Lines out(console_);
    printReport(out, report);
    finishErrorReport();
  }
}

void ScreenReporter::warn(Warning warning, std::int64_t, std::string_view) {
  console_.printText(
      std::string(report_text::kWarningPrefix).append(report_text::warningText(warning)));
  console_.lineEnd();
}

}  // namespace zovida
