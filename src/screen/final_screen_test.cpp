#include "screen/final_screen.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

using namespace std::literals;

// A screen model with lines printed on it, each followed by a line end.
Screen printedScreen(std::initializer_list<std::string_view> lines) {
  Screen screen;
  for (std::string_view line : lines) {
    screen.printText(line);
    screen.lineEnd();
  }
  return screen;
}

TEST(FinalScreenText, LeavesTheCursorRowAtColumnOneForTheShellPrompt) {
  const Screen screen = printedScreen({"ZOVIDA 0.4", "", "Done."});
  EXPECT_EQ(finalScreenText(screen, true), "ZOVIDA 0.4\n\nDone.\n");
}

TEST(FinalScreenText, EndsTheCursorRowWhenTheCursorStandsInsideIt) {
  Screen screen = printedScreen({"ZOVIDA 0.4"});
  screen.printText("= Reading ZIB.CTL...");
  EXPECT_EQ(finalScreenText(screen, true), "ZOVIDA 0.4\n= Reading ZIB.CTL...\n");
}

TEST(FinalScreenText, KeepsBlankRowsAboveTheCursor) {
  Screen screen = printedScreen({"ZOVIDA 0.4"});
  screen.moveTo({23, 1});
  screen.printText("<C>ontinue, <S>top? S");
  screen.lineEnd();
  screen.lineEnd();
  EXPECT_EQ(finalScreenText(screen, true),
            "ZOVIDA 0.4\n" + std::string(21, '\n') + "<C>ontinue, <S>top? S\n\n");
}

TEST(FinalScreenText, KeepsTextBelowTheCursor) {
  Screen screen = printedScreen({"a", "b", "c"});
  screen.moveTo({1, 1});
  EXPECT_EQ(finalScreenText(screen, true), "a\nb\nc\n");
}

TEST(FinalScreenText, ShowsGlyphsOrTheirLookAlikes) {
  const Screen screen = printedScreen({"\xC4\xC4 caf\x82 \x1B[2J \x00 "sv});
  EXPECT_EQ(finalScreenText(screen, true), "\u2500\u2500 caf\u00e9 \u2190[2J\n");
  EXPECT_EQ(finalScreenText(screen, false), "-- cafe <[2J\n");
}

TEST(FinalScreenText, IsEmptyForABlankScreen) { EXPECT_EQ(finalScreenText(Screen(), true), ""); }

}  // namespace
}  // namespace zovida
