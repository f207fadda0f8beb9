#include "screen/headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
