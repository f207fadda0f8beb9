#include "platform/control_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_file_system.h"

namespace zovida {
namespace {

// A stream that hands out its bytes a few at a time, so lines and CR LF pairs straddle reads.
class TrickleStream : public ByteStream {
 public:
  TrickleStream(std::string bytes, std::size_t step) : bytes_(std::move(bytes)), step_(step) {}
  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min({size, step_, bytes_.size() - position_});
    bytes_.copy(buffer, count, position_);
    position_ += count;
    return count;
  }
  std::uint64_t length() const override { return bytes_.size(); }

 private:
  std::string bytes_;
  std::size_t step_;
  std::size_t position_ = 0;
};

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
