#include "run/control_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "files/files_test_support.h"
#include "files/memory_file_system.h"

namespace zovida {
namespace {

using harness::TrickleStream;

std::vector<std::string> readAll(const std::string& bytes, std::size_t step) {
  ControlFileReader reader(std::make_unique<TrickleStream>(bytes, step));
  std::vector<std::string> lines;
  while (!reader.atEnd()) {
    lines.emplace_back(reader.readLine());
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(ControlFileReader, ReadingRule) {
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\x1a", {}},
      {"\x1a"
       "ABC\r\n",
       {}},
      {"A\r\nB\r\nC\r\n", {"A", "B", "C"}},
      {"A\r\nB\r\nC", {"A", "B", "C"}},
      {"A\rB\rC\r", {"A", "B", "C"}},
      {"A\nB\nC\n", {"A\nB\nC\n"}},
      {"A\r\n\r\nB", {"A", "", "B"}},
      {"\r\n", {""}},
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\n\rB", {"A\n", "B"}},
      {"ABC\x1a"
       "DEF\r\n",
       {"ABC"}},
      {"ABC\r\n\x1a"
       "DEF",
       {"ABC"}},
      {std::string("N\0L\x01\xff", 5) + "\r\n", {std::string("N\0L\x01\xff", 5)}},
  };
  for (const auto& c : cases) {
    for (std::size_t step : {1, 2, 3, 64 * 1024}) {
      EXPECT_EQ(readAll(c.bytes, step), c.lines) << "bytes: " << c.bytes << " step " << step;
    }
  }
}

TEST(ControlFileReader, LinesLongerThanTheBufferStayWhole) {
  // Lengths about the 64 KiB chunk, so the line and its CR LF straddle a refill and outgrow the
  // buffer once or twice.
  for (const std::size_t length : {65534u, 65535u, 65536u, 65537u, 100000u, 300000u}) {
    const std::string longLine(length, 'x');
    for (std::size_t step : {4096u, 64u * 1024u}) {
      EXPECT_EQ(readAll("A\r\n" + longLine + "\r\n" + longLine + "\r\nB", step),
                (Lines{"A", longLine, longLine, "B"}))
          << length << " step " << step;
    }
  }
}

TEST(ControlFileReader, TabsComeAsBlanks) {
  EXPECT_EQ(readAll("\tA\tB\r\nC\r\n\t\t\r\nD\t", 2), (Lines{" A B", "C", "  ", "D "}));
}

// Whether each line holds an LF, for files of CR LF lines with one LF alone at each place in turn
// (the first byte, a line's first byte after CR LF, beside a CR, across the blocks of the search
// and the reader's chunks), read in steps that cut the file anywhere.
TEST(ControlFileReader, TellsWhichLinesHoldAnLf) {
  std::string lines;
  for (int i = 0; lines.size() < 70000; ++i) {
    lines += std::string(i % 90, static_cast<char>('a' + i % 26)) + "\r\n";
  }
  std::vector<std::size_t> places;
  for (std::size_t at = 0; at < 300; ++at) places.push_back(at);
  for (std::size_t at = 65400; at < 65700; at += 7) places.push_back(at);
  for (const std::size_t at : places) {
    std::string bytes = lines.substr(0, at + 1000);
    bytes.insert(at, 1, '\n');
    const Lines expected = harness::linesByThePlainRule(bytes);
    for (std::size_t step : {1u, 61u, 64u * 1024u}) {
      ControlFileReader reader(std::make_unique<TrickleStream>(bytes, step));
      for (std::size_t n = 0; !reader.atEnd(); ++n) {
        ASSERT_EQ(reader.readLine(), expected[n]);
        ASSERT_EQ(reader.lineHoldsLf(), expected[n].find('\n') != std::string::npos)
            << "LF at " << at << ", step " << step << ", line " << n + 1;
      }
    }
  }
}

// The end-of-file test moves nothing: the last line handed out stays where it is, also when
// it, or its terminator, ends a read, so the run may still name it afterwards.
TEST(ControlFileReader, TheLastLineStaysAfterTheEndOfFileTest) {
  for (const std::string bytes : {"A\r\nBC", "A\r\nBC\r", "A\r\nBC\r\n", "A\r\nBC\x1a"}) {
    for (std::size_t step : {1u, 2u, 3u, 64u * 1024u}) {
      ControlFileReader reader(std::make_unique<TrickleStream>(bytes, step));
      std::string_view last;
      while (!reader.atEnd()) last = reader.readLine();
      EXPECT_EQ(last, "BC") << bytes << " step " << step;
    }
  }
}

// The reads go on only up to the chunk that holds the first Ctrl-Z: a stream that would fail
// after it is never read again.
TEST(ControlFileReader, NothingAfterTheFirstCtrlZIsRead) {
  const std::string bytes = "A\r\nB\x1a";
  for (std::size_t step : {1u, 2u, 64u * 1024u}) {
    ControlFileReader reader(std::make_unique<harness::FailingStream>(
        std::make_unique<TrickleStream>(bytes + "more", step), bytes.size()));
    Lines lines;
    while (!reader.atEnd()) {
      lines.emplace_back(reader.readLine());
    }
    EXPECT_EQ(lines, (Lines{"A", "B"})) << step;
  }
}

// A read that fails is no end of the file: the lines before it come, then ReadError.
TEST(ControlFileReader, AFailedReadThrows) {
  const std::string bytes = "A\r\nBB\r\nC";
  const struct {
    std::size_t goodBytes;
    Lines before;
  } cases[] = {{0, {}},    {2, {}},          {3, {"A"}},      {4, {"A"}},
               {6, {"A"}}, {7, {"A", "BB"}}, {8, {"A", "BB"}}};
  for (const auto& c : cases) {
    ControlFileReader reader(std::make_unique<harness::FailingStream>(
        std::make_unique<MemoryByteStream>(bytes), c.goodBytes));
    Lines lines;
    EXPECT_THROW(
        while (!reader.atEnd()) {
          lines.emplace_back(reader.readLine());
        },
        ReadError)
        << c.goodBytes;
    EXPECT_EQ(lines, c.before) << c.goodBytes;
  }
}

// Random files through reads of random sizes, lines short and long across the reader's chunks,
// CR, LF, TAB, NUL and Ctrl-Z anywhere: the reader hands out the lines of the plain rule, TABs
// as blanks, and each stays as it was handed out through the end-of-file test after it.
TEST(ControlFileReader, AgreesWithThePlainRuleOnRandomFiles) {
  std::mt19937 random(17);
  for (int round = 0; round < 400; ++round) {
    const std::string bytes = harness::randomControlBytes(random, round % 20 == 0 ? 400000 : 2000);
    Lines expected = harness::linesByThePlainRule(bytes);
    for (std::string& line : expected) std::replace(line.begin(), line.end(), '\t', ' ');
    ControlFileReader reader(std::make_unique<harness::RandomChunkStream>(bytes, random()));
    std::size_t count = 0;
    std::string_view line;
    while (!reader.atEnd()) {
      if (count > 0) {
        ASSERT_EQ(line, expected[count - 1]) << round << " line " << count;
      }
      ASSERT_LT(count, expected.size()) << round;
      line = reader.readLine();
      ASSERT_EQ(line, expected[count++]) << round << " line " << count;
    }
    EXPECT_EQ(count, expected.size()) << round;
    if (count > 0) {
      EXPECT_EQ(line, expected[count - 1]) << round;
    }
  }
}

}  // namespace
}  // namespace zovida
