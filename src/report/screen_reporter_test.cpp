#include "report/screen_reporter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/report_test_support.h"

namespace zovida::harness {
namespace {

constexpr Cursor kSaved{4, 21};

Report reportOf(ReportKind kind, std::int64_t line, std::string_view raw, std::int64_t column = 1) {
  Report report{};
  report.kind = kind;
  report.lineNumber = line;
  report.rawLine = raw;
  report.column = column;
  return report;
}

Report withValue(Report report, std::string_view value, std::string_view label = {}) {
  report.value = value;
  report.label = label;
  return report;
}

const std::vector<std::string> kUnquoted = {
    " This kind of error is normally caused by missing an UNDERSCORE in the message",
    " tag field or forgetting a quote around the message base name."};
const std::vector<std::string> kSurplus = {
    " This kind of error is normally caused by missing an UNDERSCORE in the",
    " message tag field or forgetting a quote around the message base name."};

std::vector<std::string> parameterError(std::string_view raw,
                                        const std::vector<std::string>& explanation) {
  std::vector<std::string> body = {"Parameter error in line# 1", "", " [line from control file]",
                                   " " + std::string(raw), ""};
  body.insert(body.end(), explanation.begin(), explanation.end());
  return body;
}

// Every framed report, as it stands between its separator lines while the prompt waits; Continue
// then blanks rows 5 to 23 and puts the cursor back after the reading notice.
TEST(ScreenReporter, EachReportInItsFrame) {
  const std::string surplusLine = "MSGAREA 3 GEN \"General\" word  more";
  const std::string longName = "MSGAREA 3 GEN \"" + std::string(26, 'B') + "\"";
  Report longBoardName = reportOf(ReportKind::kLongBoardName, 1, longName, 16);
  longBoardName.count = 26;
  Report duplicate = withValue(
      reportOf(ReportKind::kDuplicateAreaNumber, 2, "MSGAREA 007 B \"General\"", 9), "007");
  duplicate.earlierLine = 1;
  const struct {
    Report report;
    std::vector<std::string> body;
  } cases[] = {
      {reportOf(ReportKind::kRestrictInsideBlock, 12, "RESTRICT 50"),
       {"Block error in line# 12", "", "RESTRICT 50", "",
        " RESTRICT statement found inside of another RESTRICT statement. This normally",
        " points to a missing or misspelled ENDRESTRICT statment above this line."}},
      {reportOf(ReportKind::kEndRestrictWithoutBlock, 2, "  EndRestrict 7", 3),
       {"Block error in line# 2", "", "  EndRestrict 7", "",
        " ENDRESTRICT found without a matching RESTRICT statement. This normally points",
        " to a missing or misspelled RESTRICT statment above this line."}},
      {withValue(reportOf(ReportKind::kSysIdTooLong, 1, "SYSID ABCDEFGHI", 15), "ABCDEFGHI"),
       {"SYSID ABCDEFGHI", std::string(14, ' ') + "^",
        "SYSID string is too long. Maximum length is EIGHT (8) characters!"}},
      {reportOf(ReportKind::kTempDirWithoutValue, 1, "TEMPDIR"),
       {"TEMPDIR", "", "Temporary directory is not found! This must point to a valid directory."}},
      {withValue(reportOf(ReportKind::kPathNotFound, 1, "TEMPDIR C:\\NOPE", 9), "C:\\NOPE",
                 "Temporary directory "),
       {"TEMPDIR C:\\NOPE", "", "Temporary directory \"C:\\NOPE\" is not found!"}},
      {duplicate,
       {"Area number duplicate: 007 on line 2", "", " [line from control file]",
        "MSGAREA 007 B \"General\""}},
      {reportOf(ReportKind::kLongMessageTag, 1, "MSGAREA 1 ABCDEFGHIJKLM \"General\"", 23),
       {"Parameter error in line# 1", "", " MSGAREA 1 ABCDEFGHIJKLM \"General\"",
        std::string(23, ' ') + "^",
        " This kind of error is normally caused by the message tag name being too",
        " long. The QWK format specs only allow a maximum of 12 characters."}},
      {reportOf(ReportKind::kUnquotedMessageBase, 1, "MSGAREA 3 GEN General", 15),
       parameterError("MSGAREA 3 GEN General", kUnquoted)},
      {withValue(reportOf(ReportKind::kBoardNotFound, 1, "MSGAREA 1 GEN \"Nope\"", 16), "Nope"),
       {"Message board name error in line# 1", "", " [line from control file]",
        " MSGAREA 1 GEN \"Nope\"", "", " Message board \"Nope\" not found in MORVA.", "",
        " This kind of error is normally caused by missing or misspelling the message",
        " board name either in MORVA or in the message base field of this line in",
        " your control file.  UPPERCASE is different than lowercase!"}},
      {reportOf(ReportKind::kSurplusText, 1, surplusLine, 31),
       parameterError(surplusLine, kSurplus)},
      {longBoardName,
       parameterError(longName,
                      {" This kind of error is normally caused by the actual VELM message board",
                       " name or topic path being longer than 25 characters. This one looks "
                       "like it",
                       " is 26 characters."})},
  };
  for (const auto& c : cases) {
    const std::int64_t line = c.report.lineNumber;
    ReporterBench bench("c", line);
    EXPECT_EQ(bench.report(c.report), std::nullopt);
    ASSERT_EQ(bench.snapshots().size(), 1u);
    EXPECT_EQ(bench.snapshots()[0], promptScreen(line, c.body)) << c.report.rawLine;
    EXPECT_EQ(snapshotText(bench.screen()), screenOf(headerRows(line)));
    EXPECT_EQ(bench.screen().cursor(), kSaved);
    EXPECT_EQ(bench.reporter().errorCount(), 1);
  }
}

// No frame: the raw line follows the progress counter, then an empty row and the headline.
TEST(ScreenReporter, MissingNumberFollowsTheCounter) {
  ReporterBench bench("c");
  bench.report(reportOf(ReportKind::kMissingAreaNumber, 1, "MSGAREA 5", 9));
  std::vector<std::string> rows = headerRows(1);
  rows.back() += " MSGAREA 5";
  rows.insert(rows.end(), {"", "Parameter error", kSeparatorGlyphs});
  rows.resize(22);
  rows.push_back("<C>ontinue, <S>top?");
  EXPECT_EQ(bench.snapshots().at(0), screenOf(rows));
}

TEST(ScreenReporter, OneFramedReportPerEarlierTwin) {
  const std::int64_t twins[] = {3, 8};
  Report duplicate =
      withValue(reportOf(ReportKind::kDuplicateAreaNumber, 9, "MSGAREA 7 C \"General\"", 9), "7");
  duplicate.earlierLine = 1;
  duplicate.moreEarlierLines = twins;
  ReporterBench bench("ccc", 9);
  bench.report(duplicate);
  EXPECT_EQ(bench.snapshots().size(), 3u);
  EXPECT_EQ(bench.reporter().errorCount(), 3);
}

TEST(ScreenReporter, StopPrintsSAndEndsTheRun) {
  ReporterBench bench("x");
  EXPECT_EQ(bench.report(reportOf(ReportKind::kTempDirWithoutValue, 1, "TEMPDIR")),
            Ending::kStopped);
  EXPECT_EQ(snapshotText(bench.screen()),
            promptScreen(1,
                         {"TEMPDIR", "",
                          "Temporary directory is not found! This must point to a valid "
                          "directory."},
                         "S"));
  EXPECT_EQ(bench.screen().cursor(), (Cursor{25, 1}));
  EXPECT_EQ(bench.reporter().errorCount(), 1);
}

TEST(ScreenReporter, WarningsAreOneLineEach) {
  ReporterBench bench("");
  bench.reporter().warn(Warning::kRestrictWithoutEnd, 1, "RESTRICT");
  bench.reporter().warn(Warning::kEndRestrictWithoutRestrict, 1, "RESTRICT");
  std::vector<std::string> rows = headerRows(1);
  // The first does not fit behind the counter, so it starts the next row by itself.
  rows.push_back("WARNING: RESTRICT was used without a matching ENDRESTRICT.");
  rows.push_back("WARNING: ENDRESTRICT was used without a matching RESTRICT.");
  EXPECT_EQ(snapshotText(bench.screen()), screenOf(rows));
  EXPECT_EQ(bench.reporter().errorCount(), 0);
}

// Each of the five items of the not-found message moves to the next row by itself when it does
// not fit. Continue leaves column 80 as it was: column80 is what the message left there on its
// first row, row 8.
TEST(ScreenReporter, LongNotFoundValueWraps) {
  const std::string label = "Bulletin file \"";
  const struct {
    std::size_t valueLength;
    std::vector<std::string> rows;  // with V for the value
    char column80;
  } cases[] = {
      // Ends in column 80: the cursor is on the next row before the line end.
      {50, {label + "V\" is not found!", ""}, '!'}, {51, {label + "V\"", " is not found!"}, ' '},
      {64, {label + "V\"", " is not found!"}, '"'}, {65, {label + "V", "\" is not found!"}, 'B'},
      {66, {label, "V\"", " is not found!"}, ' '},
  };
  for (const auto& c : cases) {
    const std::string value(c.valueLength, 'B');
    const std::string line = "BULLETIN " + value;
    std::vector<std::string> body = {line, ""};
    for (std::string row : c.rows) {
      if (const auto at = row.find('V'); at != std::string::npos) row.replace(at, 1, value);
      body.push_back(row);
    }
    ReporterBench bench("c");
    bench.report(
        withValue(reportOf(ReportKind::kPathNotFound, 1, line, 10), value, "Bulletin file "));
    EXPECT_EQ(bench.snapshots().at(0), promptScreen(1, body)) << c.valueLength;
    std::vector<std::string> after = headerRows(1);
    after.insert(after.end(), {"", "", "", std::string(79, ' ') + c.column80});
    EXPECT_EQ(snapshotText(bench.screen()), screenOf(after)) << c.valueLength;
  }
}

// Continue tells the run to look at the files afresh only after a wait: a key typed before the
// prompt let no time pass in which they could change.
TEST(ScreenReporter, ContinueAfterAWaitIsTold) {
  const struct {
    const char* typedAhead;
    const char* promptKeys;
    int told;
  } cases[] = {{"", "CC", 2}, {"CC", "", 0}, {"C", "C", 1}};
  for (const auto& c : cases) {
    Screen screen;
    MemoryKeyboard keyboard(c.typedAhead, c.promptKeys);
    SnapshotDisplay display;
    Console console(screen, keyboard, display);
    int told = 0;
    ScreenReporter reporter(console, kSaved, [&] { ++told; });
    for (int i = 0; i < 2; ++i) {
      reporter.report(reportOf(ReportKind::kRestrictInsideBlock, 1, "RESTRICT"));
    }
    EXPECT_EQ(told, c.told) << "typed ahead \"" << c.typedAhead << "\"";
  }
}

}  // namespace
}  // namespace zovida::harness
