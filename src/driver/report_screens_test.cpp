// Whole runs whose lines raise reports: the frames as they stand on the run's screen, the prompt
// on row 23, the clean-up after Continue and the summary at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

const std::string kTop[] = {
    "ZOVIDA 0.4", "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
    " 1 message areas found."};
const std::string kReading = "= Reading ZIB.CTL...";
const std::string kPrompt = "<C>ontinue, <S>top?";
constexpr Cursor kAtPrompt{23, 21};

// The banner, the host-list lines and the reading notice with a counter, then rows from 5 on.
std::string runScreen(const std::string& row4, std::vector<std::string> fromRow5,
                      std::vector<std::pair<int, std::string>> more = {}) {
  std::vector<std::pair<int, std::string>> rows = {
      {1, kTop[0]}, {2, kTop[1]}, {3, kTop[2]}, {4, row4}};
  int row = 5;
  for (std::string& text : fromRow5) rows.emplace_back(row++, std::move(text));
  for (auto& entry : more) rows.push_back(std::move(entry));
  return screenWith(rows);
}

const std::vector<std::string> kUnquotedExplanation = {
    " This kind of error is normally caused by missing an UNDERSCORE in the message",
    " tag field or forgetting a quote around the message base name."};
const std::vector<std::string> kBoardExplanation = {
    " This kind of error is normally caused by missing or misspelling the message",
    " board name either in MORVA or in the message base field of this line in",
    " your control file.  UPPERCASE is different than lowercase!"};

// A framed report from row 5: separator, heading, empty row, then the rest and the separator.
std::vector<std::string> framed(std::string heading, std::vector<std::string> body) {
  std::vector<std::string> rows = {kSeparatorGlyphs, std::move(heading), ""};
  for (std::string& line : body) rows.push_back(std::move(line));
  rows.push_back(kSeparatorGlyphs);
  return rows;
}

std::vector<std::string> withPrompt(std::vector<std::string> rows) {
  rows.resize(18);
  rows.push_back(kPrompt);
  return rows;
}

TEST(ScreenReport, MissingNumberFollowsTheCounterAndItsTextStays) {
  const auto outcome = runChecker(boardFolder("MSGAREA 5\r\n"), "", {}, "cc");
  ASSERT_EQ(outcome.snapshots.size(), 3u);
  const std::string row4 = kReading + " 1 MSGAREA 5";
  EXPECT_EQ(outcome.snapshots[0],
            runScreen(row4, withPrompt({"", "Parameter error", kSeparatorGlyphs})));
  std::vector<std::string> unquoted = {" [line from control file]", " MSGAREA 5", ""};
  unquoted.insert(unquoted.end(), kUnquotedExplanation.begin(), kUnquotedExplanation.end());
  EXPECT_EQ(outcome.snapshots[1],
            runScreen(row4, withPrompt(framed("Parameter error in line# 1", unquoted))));
  EXPECT_EQ(outcome.finalScreen(), runScreen(row4, {"2 errors found."}));
  EXPECT_EQ(outcome.cursors, (std::vector<Cursor>{kAtPrompt, kAtPrompt, Cursor{6, 1}}));
}

TEST(ScreenReport, MissingNumberThatDoesNotFitBehindTheCounter) {
  // 60 characters start on the next row and are wiped with the report; 100 characters start
  // behind the counter, run on into row 5, and their first 57 stay on row 4.
  const std::string fits = "MSGAREA" + std::string(53, 'x');
  const std::string wraps = "MSGAREA" + std::string(93, 'y');
  const struct {
    std::string line;
    std::string row4;
    std::vector<std::string> fromRow5;
  } cases[] = {
      {fits, kReading + " 1", {fits, "", "Parameter error", kSeparatorGlyphs}},
      {wraps,
       kReading + " 1 " + wraps.substr(0, 57),
       {wraps.substr(57), "", "Parameter error", kSeparatorGlyphs}},
  };
  for (const auto& c : cases) {
    const auto outcome = runChecker(boardFolder(c.line + "\r\n"), "", {}, "cc");
    ASSERT_EQ(outcome.snapshots.size(), 3u);
    EXPECT_EQ(outcome.snapshots[0], runScreen(c.row4, withPrompt(c.fromRow5))) << c.line;
    EXPECT_EQ(outcome.finalScreen(), runScreen(c.row4, {"2 errors found."})) << c.line;
  }
}

TEST(ScreenReport, DuplicateNamesTheNumberAsWritten) {
  const auto outcome =
      runChecker(boardFolder("MSGAREA 7 A \"General\"\r\nMSGAREA 007 B \"General\"\r\n"
                             "MSGAREA 7.0 C \"General\"\r\n"),
                 "", {}, "ccc");
  ASSERT_EQ(outcome.snapshots.size(), 4u);
  auto duplicate = [](std::string number, std::string line, std::string raw) {
    return withPrompt({kSeparatorGlyphs, "Area number duplicate: " + number + " on line " + line,
                       "", " [line from control file]", raw, kSeparatorGlyphs});
  };
  EXPECT_EQ(outcome.snapshots[0],
            runScreen(kReading + " 2", duplicate("007", "2", "MSGAREA 007 B \"General\"")));
  for (int i : {1, 2}) {
    EXPECT_EQ(outcome.snapshots[i],
              runScreen(kReading + " 3", duplicate("7.0", "3", "MSGAREA 7.0 C \"General\"")));
  }
  EXPECT_EQ(outcome.finalScreen(), runScreen(kReading + " 3", {"3 errors found."}));
  EXPECT_EQ(outcome.errorCount, 3);
}

TEST(ScreenReport, LongTagCaretStandsUnderTheThirteenthCharacter) {
  const auto outcome =
      runChecker(boardFolder("\t  MSGAREA 1 abcdefghijklmN \"General\"\r\n"), "", {}, "c");
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  EXPECT_EQ(outcome.snapshots[0],
            runScreen(kReading + " 1",
                      withPrompt(framed(
                          "Parameter error in line# 1",
                          {"    MSGAREA 1 abcdefghijklmN \"General\"", std::string(26, ' ') + "^",
                           " This kind of error is normally caused by the message tag name "
                           "being too",
                           " long. The QWK format specs only allow a maximum of 12 "
                           "characters."}))));
}

TEST(ScreenReport, UnquotedBaseThenBoardNotFoundWithItsBlank) {
  const auto outcome = runChecker(boardFolder("MSGAREA 3 GEN General Chat\r\n"), "", {}, "cc");
  ASSERT_EQ(outcome.snapshots.size(), 3u);
  std::vector<std::string> unquoted = {" [line from control file]", " MSGAREA 3 GEN General Chat",
                                       ""};
  unquoted.insert(unquoted.end(), kUnquotedExplanation.begin(), kUnquotedExplanation.end());
  EXPECT_EQ(outcome.snapshots[0],
            runScreen(kReading + " 1", withPrompt(framed("Parameter error in line# 1", unquoted))));
  std::vector<std::string> notFound = {" [line from control file]", " MSGAREA 3 GEN General Chat",
                                       "", " Message board \"General \" not found in MORVA.", ""};
  notFound.insert(notFound.end(), kBoardExplanation.begin(), kBoardExplanation.end());
  EXPECT_EQ(outcome.snapshots[1],
            runScreen(kReading + " 1",
                      withPrompt(framed("Message board name error in line# 1", notFound))));
  EXPECT_EQ(outcome.finalScreen(), runScreen(kReading + " 1", {"2 errors found."}));
}

TEST(ScreenReport, LongBoardNameShowsItsLength) {
  const std::string name(26, 'B');
  const std::string raw = "MSGAREA 3 GEN \"" + name + "\"";
  const auto outcome = runChecker(boardFolder(raw + "\r\n"), "", {}, "cc");
  ASSERT_EQ(outcome.snapshots.size(), 3u);
  EXPECT_EQ(outcome.snapshots[1],
            runScreen(kReading + " 1",
                      withPrompt(framed(
                          "Parameter error in line# 1",
                          {" [line from control file]", " " + raw, "",
                           " This kind of error is normally caused by the actual VELM message "
                           "board",
                           " name or topic path being longer than 25 characters. This one looks "
                           "like it",
                           " is 26 characters."}))));
}

TEST(ScreenReport, EchoLineShowsSeventyEightCharacters) {
  const std::string raw = "MSGAREA 3 GEN Unquoted " + std::string(70, 'z');
  const auto outcome = runChecker(boardFolder(raw + "\r\n"), "", {}, "S");
  std::vector<std::string> body = {" [line from control file]", " " + raw.substr(0, 78), ""};
  body.insert(body.end(), kUnquotedExplanation.begin(), kUnquotedExplanation.end());
  std::vector<std::string> rows = withPrompt(framed("Parameter error in line# 1", body));
  rows.back() += " S";
  EXPECT_EQ(outcome.finalScreen(), runScreen(kReading + " 1", rows));
}

TEST(ScreenReport, ReportPastTheBottomScrollsAndThePromptStaysOnRow23) {
  // The duplicate report echoes the raw line whole: 1623 characters fill 20 rows and 23 more.
  const std::string raw = "MSGAREA 1 A \"General\" " + std::string(1601, 'x');
  const auto outcome =
      runChecker(boardFolder("MSGAREA 1 A \"General\"\r\n" + raw + "\r\n"), "", {}, "c");
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  // Six rows scrolled away: the empty row after the heading is now row 1.
  std::vector<std::pair<int, std::string>> atPrompt = {{2, " [line from control file]"}};
  for (int chunk = 0; chunk < 20; ++chunk) {
    atPrompt.emplace_back(3 + chunk, raw.substr(static_cast<std::size_t>(chunk) * 80, 80));
  }
  atPrompt.emplace_back(23, kPrompt + " xxx");
  atPrompt.emplace_back(24, kSeparatorGlyphs);
  EXPECT_EQ(outcome.snapshots[0], screenWith(atPrompt));
  EXPECT_EQ(outcome.cursors[0], kAtPrompt);
  // Continue wipes columns 1 to 79 of rows 5 to 23; column 80 and row 24 keep their text, and
  // the saved position, in a row of x by now, is where the summary starts from.
  std::vector<std::pair<int, std::string>> after = {{2, " [line from control file]"},
                                                    {3, raw.substr(0, 80)},
                                                    {4, std::string(80, 'x')},
                                                    {24, kSeparatorGlyphs}};
  for (int row = 5; row <= 22; ++row) after.emplace_back(row, std::string(79, ' ') + "x");
  after[4].second = "1 errors found." + std::string(64, ' ') + "x";
  EXPECT_EQ(outcome.finalScreen(), screenWith(after));
}

TEST(ScreenReport, ContinueWithCOrLowerC) {
  for (std::string_view key : {"C", "c"}) {
    const auto outcome = runChecker(boardFolder("MSGAREA 1 GEN \"Nope\"\r\n"), "", {}, key);
    EXPECT_EQ(outcome.finalScreen(), runScreen(kReading + " 1", {"1 errors found."})) << key;
    EXPECT_EQ(outcome.cursor, (Cursor{6, 1}));
  }
}

TEST(ScreenReport, EveryOtherKeyStops) {
  std::vector<std::string> body = {" [line from control file]", " MSGAREA 1 GEN \"Nope\"", "",
                                   " Message board \"Nope\" not found in MORVA.", ""};
  body.insert(body.end(), kBoardExplanation.begin(), kBoardExplanation.end());
  std::vector<std::string> rows = withPrompt(framed("Message board name error in line# 1", body));
  rows.back() += " S";
  const std::string stopped = runScreen(kReading + " 1", rows);
  // The last two are extended keys (F1 and Delete).
  const std::string keys[] = {
      "S", "s", "\x1b", "\r", " ", "X", std::string("\0;", 2), std::string("\0S", 2)};
  for (const std::string& key : keys) {
    const auto outcome = runChecker(
        boardFolder("MSGAREA 1 GEN \"Nope\"\r\nMSGAREA 1 GEN \"Nope\"\r\n"), "", {}, key);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.finalScreen(), stopped) << static_cast<int>(key.back());
    EXPECT_EQ(outcome.cursor, (Cursor{25, 1}));
    EXPECT_EQ(outcome.errorCount, 1);
  }
}

TEST(ScreenReport, KeyTypedAheadAnswersThePrompt) {
  // The two CONFIG.CTL records take "a" and "b" at their ESC polls; "c" waits for the prompt.
  const auto outcome = runChecker(boardFolder("MSGAREA 1 GEN \"Nope\"\r\n"), "", "abc");
  EXPECT_EQ(outcome.finalScreen(), runScreen(kReading + " 1", {"1 errors found."}));
}

enum class Block { kRestrict, kEndRestrict };

std::vector<std::string> blockReportBody(std::int64_t lineNumber, const std::string& echo,
                                         Block block) {
  std::vector<std::string> body = {"Block error in line# " + std::to_string(lineNumber), "", echo,
                                   ""};
  if (block == Block::kRestrict) {
    body.push_back(" RESTRICT statement found inside of another RESTRICT statement. This normally");
    body.push_back(" points to a missing or misspelled ENDRESTRICT statment above this line.");
  } else {
    body.push_back(
        " ENDRESTRICT found without a matching RESTRICT statement. This normally points");
    body.push_back(" to a missing or misspelled RESTRICT statment above this line.");
  }
  return body;
}

TEST(BlockErrorReport, WholeScreen) {
  std::string lines = "RESTRICT\r\n";
  for (int i = 2; i < 12; ++i) lines += i % 2 == 0 ? "\r\n" : "; comment\r\n";
  lines += "RESTRICT 50\r\n";
  const auto outcome = runChecker(boardFolder(lines), "", "", "c");
  ASSERT_EQ(outcome.snapshots.size(), 2u);
  // clang-format off
  EXPECT_EQ(outcome.snapshots[0],
            screenOf({"ZOVIDA 0.4",
                      "Reading message board names from CONFIG.CTL file which is VELM 2.3 format.",
                      " 1 message areas found.",
                      "= Reading ZIB.CTL... 12",
                      kSeparatorGlyphs,
                      "Block error in line# 12",
                      "",
                      "RESTRICT 50",
                      "",
                      " RESTRICT statement found inside of another RESTRICT statement. This normally",
                      " points to a missing or misspelled ENDRESTRICT statment above this line.",
                      kSeparatorGlyphs,
                      "", "", "", "", "", "", "", "", "", "",
                      "<C>ontinue, <S>top?"}));
  // clang-format on
  EXPECT_EQ(outcome.finalScreen(),
            endScreen(12, {"WARNING: RESTRICT was used without a matching ENDRESTRICT.",
                           "1 errors found."}));
}

TEST(RestrictDepth, StopAtTheReportEndsTheRunWithoutWarning) {
  const auto outcome = runChecker(boardFolder("RESTRICT\r\nRESTRICT\r\n"), "", "", "s");
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.finalScreen(),
            promptScreen(2, blockReportBody(2, "RESTRICT", Block::kRestrict), "S"));
  EXPECT_EQ(outcome.cursor, (Cursor{25, 1}));
}

}  // namespace
}  // namespace zovida::harness
