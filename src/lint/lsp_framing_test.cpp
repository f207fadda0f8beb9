#include "lint/lsp_framing.h"

#include <gtest/gtest.h>

#include <vector>

namespace zovida {
namespace {

using Kind = FrameReader::Kind;

// Every frame that bytes give, fed in pieces of piece bytes: "M:" and the body for a message,
// "B" for a bad header.
std::vector<std::string> framesOf(const std::string& bytes, std::size_t piece,
                                  std::size_t largest = kLargestLspBody) {
  FrameReader reader(largest);
  std::vector<std::string> frames;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    reader.feed(std::string_view(bytes).substr(at, piece));
    for (auto frame = reader.next(); frame.kind != Kind::kNothing; frame = reader.next()) {
      frames.push_back(frame.kind == Kind::kMessage ? "M:" + frame.text : "B");
    }
  }
  return frames;
}

TEST(FrameReader, MessagesInAnyPieces) {
  const std::string bytes = framed("{\"a\":1}") + framed("") +
                            "content-length:  3 \r\nContent-Type: x\r\n\r\n[1]" +
                            framed("\r\n\r\n");
  const std::vector<std::string> expected = {"M:{\"a\":1}", "M:", "M:[1]", "M:\r\n\r\n"};
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{7}, bytes.size()}) {
    EXPECT_EQ(framesOf(bytes, piece), expected) << piece;
  }
}

TEST(FrameReader, BadHeadersAreDroppedAndTheNextMessageFound) {
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {"no length", "Content-Type: x\r\n\r\n" + framed("{}"), {"B", "M:{}"}},
      {"no header at all", "\r\n\r\n" + framed("{}"), {"B", "M:{}"}},
      {"length no number", "Content-Length: 1x\r\n\r\n" + framed("{}"), {"B", "M:{}"}},
      {"negative length", "Content-Length: -1\r\n\r\n" + framed("{}"), {"B", "M:{}"}},
      {"length beyond the largest",
       "Content-Length: 11\r\n\r\n12345678901" + framed("{}"),
       {"B", "M:{}"}},
      {"header without its end", std::string(5000, 'x'), {"B"}},
      // A body sent without its header runs into the next header's first line.
      {"body without its header",
       "{\"id\":1}" + framed("{}") + framed("[]"),
       {"B", "M:{}", "M:[]"}},
      {"header without its length, then such a body",
       "X-Foo: bar\r\n\r\n{\"id\":1}" + framed("{}"),
       {"B", "B", "M:{}"}},
      {"long body without its header", std::string(5000, 'x') + framed("{}"), {"B", "M:{}"}},
      {"name inside the stray bytes", "{\"Content-Length\":5}" + framed("{}"), {"B", "M:{}"}},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, c.bytes.size()}) {
      EXPECT_EQ(framesOf(c.bytes, piece, 10), c.frames) << c.name << ", pieces of " << piece;
    }
  }
}

TEST(FrameReader, TellsOfAMessageCutShort) {
  FrameReader reader;
  EXPECT_FALSE(reader.holdsPart());
  reader.feed(framed("{}").substr(0, 10));
  EXPECT_EQ(reader.next().kind, Kind::kNothing);
  EXPECT_TRUE(reader.holdsPart());
  reader.feed(framed("{}").substr(10));
  EXPECT_EQ(reader.next().text, "{}");
  EXPECT_FALSE(reader.holdsPart());
}

TEST(FrameReader, AHugeBodyInManyPieces) {
  const std::string body(std::size_t{3} << 20, 'x');
  EXPECT_EQ(framesOf(framed(body), 1 << 16), std::vector<std::string>{"M:" + body});
}

}  // namespace
}  // namespace zovida
