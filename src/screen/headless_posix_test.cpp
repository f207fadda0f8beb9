#include "screen/headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "screen/glyphs.h"

namespace zovida {
namespace {

TEST(Headless, SnapshotIs25LinesOfGlyphsWithoutTrailingBlanks) {
  Screen screen;
  screen.printText("A\xC4\x01  ");
  screen.moveTo(Cursor{25, 1});
  screen.printText(std::string("\0\0x\0\0", 5));
  EXPECT_EQ(snapshotText(screen), "A─☺\n" + std::string(23, '\n') + "  x\n");
  EXPECT_EQ(snapshotText(screen, SnapshotGlyphs::kAscii),
            "A-?\n" + std::string(23, '\n') + "  x\n");
}

// Rows are trimmed eight cells at a time: the snapshot must be that of the plain rule, rows
// trimmed of blanks and NULs one cell at a time and shown glyph by glyph.
TEST(Headless, SnapshotFollowsThePlainRuleOnAnyRows) {
  std::mt19937 random(25);
  const char cells[] = {' ', ' ', ' ', '\0', 'x', '\xC4', '\x01'};
  for (int round = 0; round < 200; ++round) {
    Screen screen;
    std::string expected;
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string bytes(kScreenColumns, ' ');
      for (std::size_t i = random() % (kScreenColumns + 1); i < bytes.size(); ++i) {
        bytes[i] = cells[random() % sizeof cells];
      }
      if (random() % 3 == 0) bytes.replace(random() % kScreenColumns, 1, 1, 'y');
      screen.moveTo(Cursor{row, 1});
      screen.printText(bytes.substr(0, kScreenColumns - 1));
      std::string_view kept(bytes.data(), kScreenColumns - 1);
      while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\0')) kept.remove_suffix(1);
      for (char byte : kept) expected += glyphUtf8(static_cast<unsigned char>(byte));
      expected += '\n';
    }
    ASSERT_EQ(snapshotText(screen), expected);
  }
}

// The display keeps the glyphs of each row from the last snapshot while its cells stay the same.
// Its output must be the snapshots made afresh, in both glyph sets, whatever changes between them
// (a cell, a row, a scroll, nothing).
TEST(Headless, KeptRowsGiveTheSnapshotsMadeAfresh) {
  std::mt19937 random(23);
  for (const SnapshotGlyphs glyphs : {SnapshotGlyphs::kUtf8, SnapshotGlyphs::kAscii}) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    std::string expected;
    {
      SnapshotDisplay display(out, glyphs);
      Screen screen;
      for (int snapshot = 0; snapshot < 300; ++snapshot) {
        switch (random() % 4) {
          case 0:
            screen.moveTo(Cursor{static_cast<int>(random() % 25) + 1, 1});
            screen.printText(std::string(random() % 80, "a \xC4\x01"[random() % 4]));
            break;
          case 1:
            screen.moveTo(
                Cursor{static_cast<int>(random() % 25) + 1, static_cast<int>(random() % 80) + 1});
            screen.printText(std::string(1, static_cast<char>(random())));
            break;
          case 2:
            screen.moveTo(Cursor{25, 1});
            screen.lineEnd();
            break;
          default:
            break;
        }
        if (snapshot > 0) expected += "\f\n";
        expected += snapshotText(screen, glyphs);
        display.beforeKeyWait(screen);
      }
    }
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, size), expected);
    std::free(buffer);
  }
}

TEST(Headless, SnapshotsAreSeparatedByAFormFeedLine) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  {
    SnapshotDisplay display(out);
    Screen screen;
    screen.printText("one");
    display.beforeKeyWait(screen);
    screen.printText(" two");
    display.runEnded(screen);
  }
  std::fclose(out);
  const std::string blankRows(24, '\n');
  EXPECT_EQ(std::string(buffer, size), "one\n" + blankRows + "\f\none two\n" + blankRows);
  std::free(buffer);
}

}  // namespace
}  // namespace zovida
