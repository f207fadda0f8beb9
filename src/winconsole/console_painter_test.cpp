#include "winconsole/console_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winconsole/fake_console_window_test_support.h"

namespace zovida {
namespace {

using harness::FakeConsoleWindow;

// A screen with a frame row of box-drawing bytes, a control byte and text, the cursor after it.
Screen sampleScreen() {
  Screen screen;
  screen.printText("ZOVIDA 0.4");
  screen.lineEnd();
  screen.printText(std::string(79, '\xC4'));
  screen.lineEnd();
  screen.printText("bell \x07 and \x90");
  screen.moveTo({25, 1});
  screen.printText("<C>ontinue, <S>top? ");
  return screen;
}

const std::u16string kFrame(79, u'\u2500');

// The window of count rows that shows sampleScreen() whole: its rows and then blank ones.
std::vector<std::u16string> sampleWindow(int count) {
  std::vector<std::u16string> rows = {u"ZOVIDA 0.4", kFrame, u"bell \u2022 and \u00C9"};
  rows.resize(static_cast<std::size_t>(count));
  rows[24] = u"<C>ontinue, <S>top?";
  return rows;
}

TEST(ConsolePainter, AnEightyByTwentyFiveWindowShowsTheWholeScreen) {
  FakeConsoleWindow window({80, 25});
  ConsolePainter painter(window);
  painter.paint(sampleScreen());
  EXPECT_EQ(window.shown(), sampleWindow(25));
  EXPECT_EQ(window.cursor(), "25,21");
}

TEST(ConsolePainter, OnlyChangedRowsAndAMovedCursorAreWrittenAgain) {
  FakeConsoleWindow window({80, 25});
  ConsolePainter painter(window);
  Screen screen = sampleScreen();
  painter.paint(screen);
  window.rowWrites = 0;
  window.cursorSets = 0;
  painter.paint(screen);
  EXPECT_EQ(window.rowWrites, 0);
  EXPECT_EQ(window.cursorSets, 0);
  screen.printText("S");
  painter.paint(screen);
  EXPECT_EQ(window.rowWrites, 1);
  EXPECT_EQ(window.cursorSets, 1);
  EXPECT_EQ(window.shown()[24], u"<C>ontinue, <S>top? S");
  EXPECT_EQ(window.cursor(), "25,22");
  screen.moveTo({24, 1});
  screen.printText("x");
  screen.moveTo({25, 22});
  painter.paint(screen);  // a row changed, the cursor stayed
  EXPECT_EQ(window.rowWrites, 2);
  EXPECT_EQ(window.cursorSets, 1);
}

TEST(ConsolePainter, ALargerWindowShowsTheScreenAtItsTopLeftTheRestBlank) {
  FakeConsoleWindow window({100, 30});
  ConsolePainter painter(window);
  painter.paint(sampleScreen());
  EXPECT_EQ(window.shown(), sampleWindow(30));
  EXPECT_EQ(window.cursor(), "25,21");
}

TEST(ConsolePainter, ASmallerWindowShowsWhatFitsAboveANotice) {
  FakeConsoleWindow window({60, 20});
  ConsolePainter painter(window);
  painter.paint(sampleScreen());
  std::vector<std::u16string> rows = {u"ZOVIDA 0.4", kFrame.substr(0, 60),
                                      u"bell \u2022 and \u00C9"};
  rows.resize(20);
  rows[19] = u"Window 60x20 < 80x25: top left shown";
  EXPECT_EQ(window.shown(), rows);
  EXPECT_EQ(window.cursor(), "hidden");  // row 25 is not shown
}

TEST(ConsolePainter, ANewWindowSizeRedrawsEverything) {
  FakeConsoleWindow window({60, 20});
  ConsolePainter painter(window);
  const Screen screen = sampleScreen();
  painter.paint(screen);
  window.resize({80, 25});
  painter.paint(screen);
  EXPECT_EQ(window.shown(), sampleWindow(25));
  EXPECT_EQ(window.cursor(), "25,21");
}

TEST(ConsolePainter, RepaintAllDrawsOverWhateverTheWindowHeld) {
  FakeConsoleWindow window({80, 25});
  ConsolePainter painter(window);
  painter.paint(sampleScreen());
  window.resize({80, 25});  // same size, contents lost
  painter.repaintAll();
  EXPECT_EQ(window.shown()[0], u"ZOVIDA 0.4");
  EXPECT_EQ(window.shown()[5], u"");
  EXPECT_EQ(window.cursor(), "25,21");
}

}  // namespace
}  // namespace zovida
