// The base protocol of the Language Server Protocol: each message is a header of
// "Name: value" lines ended by CR LF, an empty line, and a body of exactly Content-Length
// bytes. FrameReader takes the bytes as they arrive, in any pieces, and hands out whole bodies;
// a header it cannot use (no Content-Length, a length that is no number or is beyond the
// largest body taken) is dropped with the body it announces, where that is known, so the
// reader finds the next message. Bytes that stand before a header (a body sent without one)
// are dropped up to the next Content-Length, told once for each stretch of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zovida {

// A document of the largest control files anyone keeps, many times over.
inline constexpr std::size_t kLargestLspBody = std::size_t{256} << 20;

class FrameReader {
 public:
  explicit FrameReader(std::size_t largestBody = kLargestLspBody) : largestBody_(largestBody) {}

  // Takes the next bytes of the input.
  void feed(std::string_view bytes);

  enum class Kind { kNothing, kMessage, kBadHeader };
  struct Frame {
    Kind kind = Kind::kNothing;
    std::string text;  // the body of a message, or what was wrong with a header
  };
  // The next frame of what has been fed; kNothing when more bytes are needed.
  Frame next();

  // Whether bytes of an unfinished message are held (at the end of the input: it was cut short).
  bool holdsPart() const { return start_ < buffer_.size() || skip_ > 0; }

 private:
  std::size_t largestBody_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the unread bytes of buffer_ begin
  std::size_t skip_ = 0;   // bytes of a refused body still to be dropped
  bool dropping_ = false;  // within bytes that stand before a header, already told

  // Drops count bytes that stand before a header; returns whether they were told already.
  bool dropBytes(std::size_t count);
};

// The header of a message whose body is length bytes long.
std::string frameHeader(std::size_t length);
// Returns body with its header, ready to be written.
std::string framed(std::string_view body);

}  // namespace zovida
