#include "hostcfg/board_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostcfg/hostcfg_test_support.h"

namespace zovida::harness {
namespace {

std::string board(std::string_view data) { return configRecord(0x0A, data); }
std::string version(std::string_view data) { return configRecord(0xFF, data); }

TEST(BoardListReader, VersionTable) {
  const struct {
    std::string data;
    double version;
    bool readsOn;
  } cases[] = {
      {"\x02\x03", 2.3, true},   {"\x02\x1e", 2.3, true},
      {"\x02\x1d", 2.29, false}, {"\x02\x1f", 2.31, true},
      {"\x01\x63", 1.99, false}, {std::string("\x00\x05", 2), .5, false},
      {"\x02\x0a", 2.1, false},  {std::string("\x03\x00", 2), 3, true},
      {"\x03", 3.3, true},       {"\x02\x07\x03", 2.3, true},
  };
  for (const auto& c : cases) {
    const BoardListReading reading =
        readBoardList(board("Before") + version(c.data) + board("After") + '\0');
    EXPECT_EQ(reading.boards.version, c.version) << c.version;
    EXPECT_EQ(reading.boards.boardCount(), c.readsOn ? 2u : 1u) << c.version;
    EXPECT_FALSE(reading.escaped);
  }
}

TEST(BoardListReader, TheLastVersionRecordCounts) {
  EXPECT_EQ(readBoardList(version("\x02\x05") + version("\x03\x01") + '\0').boards.version, 3.1);
}

TEST(BoardListReader, BoardNamesKeepEverythingButTrailingBlanks) {
  const std::string zeroPadded = std::string("Zero", 4) + std::string(12, '\0');
  const BoardListReading reading =
      readBoardList(version("\x02\x03") + board("general         1234") +
                    board("  Lead Blanks    ") + board(zeroPadded) + board("Short ") + board("") +
                    board(std::string(16, ' ')) + configRecord(0x05, "skipped data") + '\0');
  EXPECT_EQ(reading.boards.names(),
            (std::vector<std::string>{"general", "  Lead Blanks", zeroPadded, "Short", "", ""}));
}

TEST(BoardListReader, LongLengthAndZeroTypeHeader) {
  const std::string longData = "Long Name" + std::string(291, 'x');
  ASSERT_EQ(longData.size(), 300u);
  const BoardListReading reading = readBoardList(version("\x02\x03") + board(longData) +
                                                 configRecord(0x00, "abc") + board("Third") + '\0');
  EXPECT_EQ(reading.boards.names(), (std::vector<std::string>{"Long Namexxxxxxx", "Third"}));
}

TEST(BoardListReader, TinyFilesReadNoRecord) {
  for (std::string bytes :
       {std::string(), std::string(1, '\0'), std::string("\x0a\x00\x00\x00", 4)}) {
    const BoardListReading reading = readBoardList(bytes, 1);
    EXPECT_EQ(reading.boards.boardCount(), 0u);
    EXPECT_EQ(reading.boards.version, 0);
    EXPECT_FALSE(reading.escaped) << "no record, so no poll";
  }
}

TEST(BoardListReader, DamagedFilesStopWithoutGarbage) {
  const std::string good = version("\x02\x03") + board("Good");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"no end marker", good},
      {"cut inside a header", good + "\x0a\x10"},
      {"cut inside data", good + "\x0a\x10\x00"
                                 "Cut"},
      {"length past the end", good + "\x0a\xff\xff"
                                     "Tail"},
      {"empty version record", good + version("") + '\0'},
  };
  for (const auto& c : cases) {
    const BoardListReading reading = readBoardList(c.bytes);
    EXPECT_EQ(reading.boards.names(), (std::vector<std::string>{"Good"})) << c.what;
    EXPECT_EQ(reading.boards.version, 2.3) << c.what;
  }
}

TEST(BoardListReader, NoMoreThan64Boards) {
  std::string bytes = version("\x02\x03");
  for (int i = 0; i < 200; ++i) bytes += board("B" + std::to_string(i));
  bytes += '\0';
  const BoardListReading reading = readBoardList(bytes);
  ASSERT_EQ(reading.boards.boardCount(), 64u);
  EXPECT_EQ(reading.boards.names().back(), "B63");
}

TEST(BoardListReader, EscapeBetweenRecordsEndsTheReading) {
  const std::string bytes = version("\x02\x03") + board("A") + board("B") + '\0';
  const struct {
    int escapeAfter;
    bool escaped;
    std::size_t boards;
  } cases[] = {{1, true, 0}, {2, true, 1}, {3, true, 2}, {4, false, 2}};
  for (const auto& c : cases) {
    const BoardListReading reading = readBoardList(bytes, c.escapeAfter);
    EXPECT_EQ(reading.escaped, c.escaped) << c.escapeAfter;
    EXPECT_EQ(reading.boards.boardCount(), c.boards) << c.escapeAfter;
  }
}

TEST(BoardListReader, NoPollAfterAVersionThatStopsTheReading) {
  const BoardListReading reading = readBoardList(board("A") + version("\x02\x1d") + '\0', 2);
  EXPECT_FALSE(reading.escaped);
  EXPECT_EQ(reading.boards.boardCount(), 1u);
}

}  // namespace
}  // namespace zovida::harness
