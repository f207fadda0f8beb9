#include "report/screen_reporter.h"

#include <string_view>

#include "driver/run.h"
#include "platform/run_ended.h"
#include "platform/text.h"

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
  Lines& number(long value) {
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
  Lines& heading(std::string_view words, long lineNumber) {
    return text(words).number(lineNumber).end();
  }
  // One blank and the first 78 characters of the raw line.
  Lines& echo(std::string_view rawLine) {
    return line(std::string(" ").append(rawLine.substr(0, kEchoLength)));
  }
  Lines& caret(long blanks) { return text(std::string(static_cast<std::size_t>(blanks), kBlank)).line("^"); }

 private:
  Console& console_;
};

void printBlockError(Lines& out, const Report& r, std::string_view first, std::string_view second) {
  out.frame().heading("Block error in line#", r.lineNumber).end();
  out.line(r.rawLine).end().line(first).line(second);
}

void printParameterError(Lines& out, const Report& r) {
  out.frame().heading("Parameter error in line#", r.lineNumber).end();
  out.line(" [line from control file]").echo(r.rawLine).end();
}

void printReport(Lines& out, const Report& r) {
  switch (r.kind) {
    case ReportKind::kRestrictInsideBlock:
      printBlockError(
          out, r,
          " RESTRICT statement found inside of another RESTRICT statement. This normally",
          " points to a missing or misspelled ENDRESTRICT statment above this line.");
      return;
    case ReportKind::kEndRestrictWithoutBlock:
      printBlockError(
          out, r,
          " ENDRESTRICT found without a matching RESTRICT statement. This normally points",
          " to a missing or misspelled RESTRICT statment above this line.");
      return;
    case ReportKind::kSysIdTooLong:
      out.frame().line(r.rawLine).caret(r.column - 1);
      out.line("SYSID string is too long. Maximum length is EIGHT (8) characters!");
      return;
    case ReportKind::kTempDirWithoutValue:
      out.frame().line(r.rawLine).end();
      out.line("Temporary directory is not found! This must point to a valid directory.");
      return;
    case ReportKind::kPathNotFound:
      out.frame().line(r.rawLine).end();
      out.text(r.label).text("\"").text(r.value).text("\"").line(" is not found!");
      return;
    case ReportKind::kMissingAreaNumber:
      out.line(r.rawLine).end().line("Parameter error");
      return;
    case ReportKind::kDuplicateAreaNumber:
      out.frame().text("Area number duplicate: ").text(r.value).text(" on line");
      out.number(r.lineNumber).end().end();
      out.line(" [line from control file]").line(r.rawLine);
      return;
    case ReportKind::kLongMessageTag:
      out.frame().heading("Parameter error in line#", r.lineNumber).end();
      out.echo(r.rawLine).caret(r.column);
      out.line(" This kind of error is normally caused by the message tag name being too");
      out.line(" long. The QWK format specs only allow a maximum of 12 characters.");
      return;
    case ReportKind::kUnquotedMessageBase:
      printParameterError(out, r);
      out.line(" This kind of error is normally caused by missing an UNDERSCORE in the message");
      out.line(" tag field or forgetting a quote around the message base name.");
      return;
    case ReportKind::kBoardNotFound:
      out.frame().heading("Message board name error in line#", r.lineNumber).end();
      out.line(" [line from control file]").echo(r.rawLine).end();
      out.text(" Message board ").text("\"").text(r.value).text("\"");
      out.line(" not found in MORVA.").end();
      out.line(" This kind of error is normally caused by missing or misspelling the message");
      out.line(" board name either in MORVA or in the message base field of this line in");
      out.line(" your control file.  UPPERCASE is different than lowercase!");
      return;
    case ReportKind::kSurplusText:
      printParameterError(out, r);
      out.line(" This kind of error is normally caused by missing an UNDERSCORE in the");
      out.line(" message tag field or forgetting a quote around the message base name.");
      return;
    case ReportKind::kLongBoardName:
      printParameterError(out, r);
      out.line(" This kind of error is normally caused by the actual VELM message board");
      out.line(" name or topic path being longer than 25 characters. This one looks like it");
      out.text(" is").number(r.count).line("characters.");
      return;
  }
}

bool isContinue(const std::optional<Key>& key) {
  return key && !key->extended && upperCaseByte(key->code) == 'C';
}

}  // namespace

void finishErrorReport(Run& run) {
  Console& console = run.console;
  console.printText(kSeparatorLine);
  console.lineEnd();
  ++run.errorCount;
  console.moveTo(Cursor{kPromptRow, 1});
  console.printText("<C>ontinue, <S>top? ");
  // No key can ever come (input closed) counts as Stop.
  if (isContinue(console.waitKey())) {
    const std::string blanks(kCleanWidth, kBlank);
    for (int row = kFirstCleanRow; row <= kPromptRow; ++row) {
      console.moveTo(Cursor{row, 1});
      console.printText(blanks);
    }
    console.moveTo(run.savedCursor);
    return;
  }
  console.printText("S");
  console.lineEnd();
  console.lineEnd();
  run.closeControlFile();
  throw RunEnded{0};
}

void ScreenReporter::report(const Report& report) {
  Lines out(run_.console);
  printReport(out, report);
  finishErrorReport(run_);
}

void ScreenReporter::warn(Warning warning) {
  run_.console.printText(warning == Warning::kRestrictWithoutEnd
                             ? "WARNING: RESTRICT was used without a matching ENDRESTRICT."
                             : "WARNING: ENDRESTRICT was used without a matching RESTRICT.");
  run_.console.lineEnd();
}

}  // namespace zovida
