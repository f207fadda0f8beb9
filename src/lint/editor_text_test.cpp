#include "lint/editor_text.h"

#include <gtest/gtest.h>

namespace zovida {
namespace {

TEST(EditorText, LinesEndAtLfCrLfAndCr) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    bool loneLf;
  };
  const Case cases[] = {
      {"", {""}, false},
      {"A", {"A"}, false},
      {"A\nB\n", {"A", "B", ""}, true},
      {"A\r\nB\r\n", {"A", "B", ""}, false},
      {"A\rB", {"A", "B"}, false},
      {"A\r\n\nB", {"A", "", "B"}, true},
      {"A\n\rB", {"A", "", "B"}, true},  // LF CR is two line ends
  };
  for (const Case& c : cases) {
    const EditorText text(c.text);
    std::vector<std::string> lines;
    for (std::size_t n = 0; n < text.lineCount(); ++n) lines.emplace_back(text.line(n));
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(text.hasLoneLf(), c.loneLf) << c.text;
  }
}

TEST(EditorText, ControlFileBytesAreCodePage437WithCrLf) {
  struct Case {
    std::string text;
    std::string bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"SYSID X", "SYSID X"},
      {"A\nB\n", "A\r\nB\r\n"},
      {"A\r\nB", "A\r\nB"},
      {"A\rB\r", "A\r\nB\r\n"},
      {"\n", "\r\n"},
      {"Caf\xC3\xA9\t\xE2\x96\x91", "Caf\x82\t\xB0"},  // é and ░ are in the code page
      {"\xC2\xA0", "\xFF"},                            // no-break space
      {"\x01\x7F\x1A", "\x01\x7F\x1A"},                // control codes stay themselves
      // Beyond the code page: a character of the basic plane, one beyond it, a BOM, a glyph.
      {"\xE2\x82\xAC\xF0\x9F\x98\x80\xEF\xBB\xBF\xE2\x98\xBA", std::string(4, '\0')},
      {"\xFF\xC3", std::string(2, '\0')},  // bytes that are no UTF-8: one marker each
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditorText(c.text).controlFileBytes(), c.bytes) << c.text;
  }
}

// "\tCafé ░😀x": a TAB, letters of the code page and one character beyond the basic plane.
TEST(EditorText, ColumnsInUtf16AndUtf8) {
  const std::string line = "\tCaf\xC3\xA9 \xE2\x96\x91\xF0\x9F\x98\x80x";
  struct Case {
    std::size_t characters;
    std::size_t utf16;
    std::size_t utf8;
  };
  const Case cases[] = {
      {0, 0, 0},  {1, 1, 1},  {4, 4, 4},   {5, 5, 6},    {6, 6, 7},
      {7, 7, 10}, {8, 9, 14}, {9, 10, 15}, {99, 10, 15},  // clamped to the line's end
  };
  for (const Case& c : cases) {
    EXPECT_EQ(editorColumn(line, c.characters, PositionEncoding::kUtf16), c.utf16) << c.characters;
    EXPECT_EQ(editorColumn(line, c.characters, PositionEncoding::kUtf8), c.utf8) << c.characters;
  }
}

}  // namespace
}  // namespace zovida
