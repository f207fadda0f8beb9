#include "hostcfg/host_board_list.h"

#include <gtest/gtest.h>

#include "driver/run_test_support.h"

namespace zovida::harness {
namespace {

// Loads bytes as CONFIG.CTL (with an empty control file) and returns the outcome and the list.
struct Loaded {
  RunOutcome outcome;
  HostBoardList list;
};

Loaded load(const std::string& bytes, std::string_view keys = {}) {
  MemoryFileSystem folder;
  folder.addFile("CONFIG.CTL", bytes);
  folder.addFile("zib.ctl", "");
  MemoryKeyboard keyboard(keys);
  SnapshotDisplay display;
  Screen screen;
  Console console(screen, keyboard, display);
  Loaded loaded;
  zovida::Run run(console, folder, "");
  try {
    run.execute();
  } catch (const RunEnded& ended) {
    loaded.outcome.exitCode = checkerExitCode(ended);
  }
  display.runEnded(screen);
  loaded.outcome.snapshots = display.snapshots();
  loaded.list = run.hostBoards;
  return loaded;
}

std::string board(std::string_view data) { return configRecord(0x0A, data); }
std::string version(std::string_view data) { return configRecord(0xFF, data); }

std::string versionLine(std::string_view number) {
  return "Reading message board names from CONFIG.CTL file which is VELM " + std::string(number) +
         " format.";
}

TEST(HostBoardList, VersionTable) {
  const struct {
    std::string data;
    const char* shown;
    bool readsOn;
  } cases[] = {
      {"\x02\x03", "2.3", true},   {"\x02\x1e", "2.3", true},
      {"\x02\x1d", "2.29", false}, {"\x02\x1f", "2.31", true},
      {"\x01\x63", "1.99", false}, {std::string("\x00\x05", 2), ".5", false},
      {"\x02\x0a", "2.1", false},  {std::string("\x03\x00", 2), "3", true},
      {"\x03", "3.3", true},       {"\x02\x07\x03", "2.3", true},
  };
  for (const auto& c : cases) {
    const auto loaded = load(board("Before") + version(c.data) + board("After") + '\0');
    const std::size_t boards = c.readsOn ? 2 : 1;
    EXPECT_EQ(loaded.list.boardCount(), boards) << c.shown;
    EXPECT_EQ(loaded.outcome.finalScreen(),
              screenOf({"ZOVIDA 0.4", versionLine(c.shown),
                        " " + std::to_string(boards) + " message areas found.",
                        "= Reading ZIB.CTL...", "Done."}))
        << c.shown;
  }
}

TEST(HostBoardList, TheLastVersionRecordIsShown) {
  const auto loaded = load(version("\x02\x05") + version("\x03\x01") + '\0');
  EXPECT_EQ(loaded.list.version, 3.1);
}

TEST(HostBoardList, BoardNamesKeepEverythingButTrailingBlanks) {
  const std::string zeroPadded = std::string("Zero", 4) + std::string(12, '\0');
  const auto loaded =
      load(version("\x02\x03") + board("general         1234") + board("  Lead Blanks    ") +
           board(zeroPadded) + board("Short ") + board("") + board(std::string(16, ' ')) +
           configRecord(0x05, "skipped data") + '\0');
  EXPECT_EQ(loaded.list.names(),
            (std::vector<std::string>{"general", "  Lead Blanks", zeroPadded, "Short", "", ""}));
}

TEST(HostBoardList, LongLengthAndZeroTypeHeader) {
  std::string longData = "Long Name" + std::string(291, 'x');
  const auto loaded = load(version("\x02\x03") + board(longData) + configRecord(0x00, "abc") +
                           board("Third") + '\0');
  ASSERT_EQ(longData.size(), 300u);
  EXPECT_EQ(loaded.list.names(), (std::vector<std::string>{"Long Namexxxxxxx", "Third"}));
}

TEST(HostBoardList, TinyFilesReadNoRecord) {
  for (std::string bytes :
       {std::string(), std::string(1, '\0'), std::string("\x0a\x00\x00\x00", 4)}) {
    const auto loaded = load(bytes);
    EXPECT_EQ(loaded.list.boardCount(), 0u);
    EXPECT_EQ(loaded.outcome.finalScreen(),
              screenOf({"ZOVIDA 0.4", versionLine("0"), " 0 message areas found.",
                        "= Reading ZIB.CTL...", "Done."}));
  }
}

TEST(HostBoardList, DamagedFilesStopWithoutGarbage) {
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
    const auto loaded = load(c.bytes);
    EXPECT_EQ(loaded.list.names(), (std::vector<std::string>{"Good"})) << c.what;
    EXPECT_EQ(loaded.list.version, 2.3) << c.what;
  }
}

TEST(HostBoardList, NoMoreThan64Boards) {
  std::string bytes = version("\x02\x03");
  for (int i = 0; i < 200; ++i) bytes += board("B" + std::to_string(i));
  bytes += '\0';
  const auto loaded = load(bytes);
  ASSERT_EQ(loaded.list.boardCount(), 64u);
  EXPECT_EQ(loaded.list.names().back(), "B63");
}

TEST(HostBoardList, KeysOtherThanEscAreSwallowedWhileLoading) {
  const auto loaded = load(version("\x02\x03") + board("A") + board("B") + '\0', "xy");
  EXPECT_EQ(loaded.list.boardCount(), 2u);
  EXPECT_EQ(loaded.outcome.exitCode, 0);
}

TEST(HostBoardList, HoldsComparesWholeNamesWithCase) {
  HostBoardList list;
  list.add("General");
  list.add("Fido");
  list.add(std::string("Zero\0", 5));
  list.add("Sixteen_Letters!");
  EXPECT_TRUE(list.holds("General"));
  EXPECT_TRUE(list.holds(std::string("Zero\0", 5)));
  EXPECT_FALSE(list.holds("Zero"));
  EXPECT_TRUE(list.holds("Sixteen_Letters!"));
  EXPECT_FALSE(list.holds("Sixteen_Letters!!"));
  EXPECT_FALSE(list.holds(""));
  EXPECT_FALSE(list.holds("general"));
  EXPECT_FALSE(list.holds("General "));
  EXPECT_FALSE(list.holds("Gen"));
}

}  // namespace
}  // namespace zovida::harness
