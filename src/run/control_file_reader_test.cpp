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
    const std::span<char> line = reader.readLine();
    lines.emplace_back(line.data(), line.size());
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

TEST(ControlFileReader, LinesAreViewsThatMayBeChangedInPlace) {
  ControlFileReader reader(std::make_unique<MemoryByteStream>("ab\r\ncd"));
  ASSERT_FALSE(reader.atEnd());
  const std::span<char> first = reader.readLine();
  first[0] = 'X';
  EXPECT_EQ(std::string(first.data(), first.size()), "Xb");
  ASSERT_FALSE(reader.atEnd());
  reader.readLine()[1] = 'Y';
  EXPECT_TRUE(reader.atEnd());
  // The last line stays, with its change, after the end-of-file test.
  const std::span<char> last = reader.lastLine();
  EXPECT_EQ(std::string(last.data(), last.size()), "cY");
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
      const std::span<char> line = reader.readLine();
      lines.emplace_back(line.data(), line.size());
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
          const std::span<char> line = reader.readLine();
          lines.emplace_back(line.data(), line.size());
        },
        ReadError)
        << c.goodBytes;
    EXPECT_EQ(lines, c.before) << c.goodBytes;
  }
}

// Random files through reads of random sizes, lines short and long across the reader's chunks,
// CR, LF, TAB, NUL and Ctrl-Z anywhere: the reader hands out the lines of the plain rule, tells
// which of them held a TAB, and is not misled by a caller who writes any bytes into its lines.
TEST(ControlFileReader, AgreesWithThePlainRuleOnRandomFiles) {
  std::mt19937 random(17);
  for (int round = 0; round < 400; ++round) {
    const std::string bytes = harness::randomControlBytes(random, round % 20 == 0 ? 400000 : 2000);
    const Lines expected = harness::linesByThePlainRule(bytes);
    ControlFileReader reader(std::make_unique<harness::RandomChunkStream>(bytes, random()));
    std::size_t count = 0;
    while (!reader.atEnd()) {
      ASSERT_LT(count, expected.size()) << round;
      const std::span<char> line = reader.readLine();
      const std::string& plain = expected[count++];
      ASSERT_EQ(std::string_view(line.data(), line.size()), plain) << round << " line " << count;
      ASSERT_EQ(reader.lineHeldTab(), plain.find('\t') != std::string::npos) << round;
      for (char& byte : line) byte = "a\t\r\n\x1a"[random() % 5];
    }
    EXPECT_EQ(count, expected.size()) << round;
  }
}

}  // namespace
}  // namespace zovida
