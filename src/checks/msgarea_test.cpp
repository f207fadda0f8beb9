#include "checks/msgarea.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "base/text.h"
#include "checks/checks_test_support.h"

namespace zovida {
namespace {

using harness::CheckBench;
using harness::KeptReport;
using K = ReportKind;

// The reports of the MSGAREA lines of controlFile (lines ended by CR LF). Lines of other keywords
// are counted but not checked, as the keyword table would not hand them to this check.
std::vector<KeptReport> reportsOf(std::string_view controlFile,
                                  std::initializer_list<std::string_view> boards = {"General"}) {
  CheckBench bench(boards);
  std::int64_t number = 0;
  for (std::size_t end; (end = controlFile.find("\r\n")) != std::string_view::npos;
       controlFile.remove_prefix(end + 2)) {
    const std::string_view line = controlFile.substr(0, end);
    ++number;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && upperCase(line.substr(first)).starts_with("MSGAREA")) {
      bench.check(checkMsgAreaLine, line, number);
    }
  }
  return bench.reporter.reports;
}

KeptReport seen(ReportKind kind, std::int64_t column, std::string value = {},
                std::int64_t count = 0) {
  return KeptReport{kind, 1, column, {}, std::move(value), {}, count};
}

TEST(MsgAreaLine, FieldSplitting) {
  const std::string longName(26, 'n');
  const struct {
    std::string line;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"MSGAREA 1 GEN \"General\"", {}},
      {"msgarea 1 gen \"General\"", {}},
      {"MSGAREA 5", {seen(K::kMissingAreaNumber, 9), seen(K::kUnquotedMessageBase, 9)}},
      {"MSGAREA 5 ", {seen(K::kUnquotedMessageBase, 11)}},
      {"MSGAREA", {seen(K::kMissingAreaNumber, 1), seen(K::kUnquotedMessageBase, 1)}},
      {"MSGAREA 1 ABCDEFGHIJKL \"General\"", {}},
      {"MSGAREA 1 ABCDEFGHIJKLM \"General\"", {seen(K::kLongMessageTag, 12 + 11)}},
      {"MSGAREA 1 abcdefGHIJKLM \"General\"", {seen(K::kLongMessageTag, 12 + 11)}},
      // The caret follows the tag's first occurrence in any case, here inside the area number.
      {"MSGAREA abcdefghijklmx ABCDEFGHIJKLM \"General\"", {seen(K::kLongMessageTag, 12 + 9)}},
      {"MSGAREA 3 GEN \"General Chat\"", {seen(K::kBoardNotFound, 16, "General Chat")}},
      {"MSGAREA 3 GEN \"general\"", {seen(K::kBoardNotFound, 16, "general")}},
      {"MSGAREA 3 GEN General Chat",
       {seen(K::kUnquotedMessageBase, 15), seen(K::kBoardNotFound, 15, "General ")}},
      {"MSGAREA 3 GEN General", {seen(K::kUnquotedMessageBase, 15)}},
      {"MSGAREA 3 GEN \"General Chat", {}},
      {"MSGAREA 3 GEN \"Gen Chat", {seen(K::kBoardNotFound, 16, "Gen")}},
      {"MSGAREA 3 GEN \"General/Sysops\"", {}},
      {"MSGAREA 3 GEN \"/Sysops\"", {}},
      {"MSGAREA 3 GEN \"General\"xyz", {}},
      {"MSGAREA 3 GEN \"General\" \"second\" extra", {seen(K::kSurplusText, 34)}},
      {"MSGAREA 3 GEN \"General\" \"second\"", {}},
      {"MSGAREA 3 GEN \"General\" \"second", {}},
      {"MSGAREA 3 GEN \"General\" word  more", {seen(K::kSurplusText, 31)}},
      {"MSGAREA 3 MY TAG \"General\"",
       {seen(K::kUnquotedMessageBase, 14), seen(K::kBoardNotFound, 14, "TAG ")}},
      {"MSGAREA 3 GEN \"" + longName + "\"",
       {seen(K::kBoardNotFound, 16, longName), seen(K::kLongBoardName, 16, {}, 26)}},
      {"MSGAREA 3 GEN \"" + longName.substr(1) + "\"",
       {seen(K::kBoardNotFound, 16, longName.substr(1))}},
      {"MSGAREA 3 GEN \"" + longName + "/x\"",
       {seen(K::kBoardNotFound, 16, longName), seen(K::kLongBoardName, 16, {}, 26)}},
      // Leading blanks (TABs are blanks by now) change nothing but the columns.
      {" \t MSGAREA 1 ABCDEFGHIJKLM \"General\"", {seen(K::kLongMessageTag, 12 + 14)}},
      // Every report a line can give, in their fixed order.
      {"MSGAREA 1 ABCDEFGHIJKLM " + longName + " x y",
       {seen(K::kLongMessageTag, 12 + 11), seen(K::kUnquotedMessageBase, 25),
        seen(K::kBoardNotFound, 25, longName + " "), seen(K::kSurplusText, 54),
        seen(K::kLongBoardName, 25, {}, 27)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportsOf(c.line + "\r\n"), c.expected) << c.line;
  }
}

TEST(MsgAreaLine, EmptyHostBoardListFindsNoBoard) {
  EXPECT_EQ(reportsOf("MSGAREA 1 GEN \"General\"\r\n", {}),
            (std::vector<KeptReport>{seen(K::kBoardNotFound, 16, "General")}));
}

KeptReport duplicate(std::int64_t line, std::string value, std::vector<std::int64_t> earlierLines) {
  return KeptReport{K::kDuplicateAreaNumber, line, 9, {}, std::move(value), earlierLines, 0};
}

TEST(MsgAreaLine, DuplicateNumbersByValue) {
  const struct {
    std::string lines;
    std::vector<KeptReport> expected;
  } cases[] = {
      {"MSGAREA 7 A \"General\"\r\nMSGAREA 007 B \"General\"\r\nMSGAREA 7.0 C \"General\"\r\n",
       {duplicate(2, "007", {1}), duplicate(3, "7.0", {1, 2})}},
      {"MSGAREA 0 A \"General\"\r\nMSGAREA A1 B \"General\"\r\nMSGAREA 0 C \"General\"\r\n",
       {duplicate(2, "A1", {1}), duplicate(3, "0", {1, 2})}},
      // An empty area number is held too, with the value 0.
      {"MSGAREA 5\r\nMSGAREA 0 A \"General\"\r\n",
       {seen(K::kMissingAreaNumber, 9), seen(K::kUnquotedMessageBase, 9), duplicate(2, "0", {1})}},
      {"MSGAREA 1 A \"General\"\r\nSYSNAME x\r\nMSGAREA &H1 B \"General\"\r\n"
       "MSGAREA 2 C \"General\"\r\n",
       {duplicate(3, "&H1", {1})}},
  };
  for (const auto& c : cases) EXPECT_EQ(reportsOf(c.lines), c.expected) << c.lines;
}

TEST(MsgAreaLine, NoCapOnTheAreaTable) {
  std::string lines;
  for (int i = 1; i <= 1700; ++i) {
    lines += "MSGAREA " + std::to_string(i == 1600 ? 3 : i) + " T \"General\"\r\n";
  }
  lines += "MSGAREA 1650 T \"General\"\r\n";
  EXPECT_EQ(reportsOf(lines),
            (std::vector<KeptReport>{duplicate(1600, "3", {3}), duplicate(1701, "1650", {1650})}));
}

// The steps of taking a MSGAREA line apart as plainly stated: each field taken from the front of
// what is left, then the blanks that lead what remains.
MsgAreaFields plainSplit(std::string_view rawLine) {
  std::string_view rest = rawLine;
  auto column = [&](std::string_view part) {
    return static_cast<std::int64_t>(part.data() - rawLine.data()) + 1;
  };
  auto take = [&](std::size_t size) {
    rest.remove_prefix(size);
    rest = rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
  };
  auto wordPiece = [&] {
    const std::size_t blank = rest.find(' ');
    return blank == std::string_view::npos ? std::string_view{} : rest.substr(0, blank + 1);
  };
  auto word = [&] {
    const std::string_view piece = wordPiece();
    return piece.substr(0, piece.empty() ? 0 : piece.size() - 1);
  };
  MsgAreaFields fields;
  take(0);
  take(wordPiece().size());
  fields.areaColumn = column(rest);
  fields.areaNumber = word();
  take(fields.areaNumber.size());
  fields.tag = word();
  take(fields.tag.size());
  fields.baseColumn = column(rest);
  const std::size_t closing = rest.starts_with('"') ? rest.find('"', 1) : std::string_view::npos;
  fields.baseField = closing != std::string_view::npos ? rest.substr(0, closing + 1) : wordPiece();
  take(fields.baseField.size());
  fields.rest = rest;
  return fields;
}

// Views compare by their text and, when not empty, their place in the line.
std::string placed(std::string_view part, std::string_view line) {
  if (part.empty()) return "(empty)";
  return std::to_string(part.data() - line.data()) + ":" + std::string(part);
}

TEST(MsgAreaLine, SplitAgreesWithThePlainSteps) {
  std::mt19937 random(29);
  // Blanks and quotes thick enough that fields are often empty, unclosed or run to the end, and
  // lines long enough to cross the eight-byte steps of the search; 0xA0 is a blank but for its
  // high bit.
  const std::string_view alphabet = "  \"\"MSGAREA19xa/\xfe\xa0";
  for (int i = 0; i < 20000; ++i) {
    std::string line(std::uniform_int_distribution<std::size_t>(0, 40)(random), ' ');
    for (char& c : line) {
      c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    if (i % 2 == 0) line = "MSGAREA " + line;
    const MsgAreaFields fast = splitMsgAreaLine(line);
    const MsgAreaFields plain = plainSplit(line);
    SCOPED_TRACE('"' + line + '"');
    EXPECT_EQ(fast.areaColumn, plain.areaColumn);
    EXPECT_EQ(placed(fast.areaNumber, line), placed(plain.areaNumber, line));
    EXPECT_EQ(placed(fast.tag, line), placed(plain.tag, line));
    EXPECT_EQ(fast.baseColumn, plain.baseColumn);
    EXPECT_EQ(placed(fast.baseField, line), placed(plain.baseField, line));
    EXPECT_EQ(placed(fast.rest, line), placed(plain.rest, line));
    EXPECT_EQ(fast.rest.data(), plain.rest.data());
  }
}

}  // namespace
}  // namespace zovida
