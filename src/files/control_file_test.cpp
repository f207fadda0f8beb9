#include "files/control_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/trickle_stream_test_support.h"

namespace zovida {
namespace {

using harness::TrickleStream;

std::vector<std::string> readAll(const std::string& bytes, std::size_t step) {
  ControlFileReader reader(std::make_unique<TrickleStream>(bytes, step));
  std::vector<std::string> lines;
  std::string line;
  while (!reader.atEnd()) {
    reader.readLine(line);
    lines.push_back(line);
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

TEST(ControlFileReader, KeepsLongLinesWhole) {
  const std::string longLine(100000, 'x');
  EXPECT_EQ(readAll(longLine + "\r\nB", 64 * 1024), (Lines{longLine, "B"}));
}

}  // namespace
}  // namespace zovida
