// ControlFileReader: the control file as text lines. A line ends at a CR; a LF right after that
// CR belongs to the terminator, while a lone LF is an ordinary character. The first Ctrl-Z ends
// the file and is never consumed. A terminator at the very end makes no extra empty line. Every
// other byte, NUL included, is kept; lines of any length are kept whole.
//
// Lines are handed out as views into the reader's buffer, never copied: the buffer is read a
// chunk at a time and searched once per chunk for a Ctrl-Z; a line that runs past the chunk is
// moved to the front of the buffer, which grows to hold a line longer than itself. A read that
// fails throws ReadError (files/byte_stream.h) from atEnd() or readLine().
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "files/byte_stream.h"

namespace zovida {

inline constexpr char kCtrlZ = 26;

class ControlFileReader {
 public:
  explicit ControlFileReader(std::unique_ptr<ByteStream> stream);

  // Returns true iff no byte is left before the end of the file or its first Ctrl-Z.
  bool atEnd();
  // REQUIRES: !atEnd(). Returns the next line, its terminator dropped: a view into the buffer,
  // whose bytes the caller may change in place. Valid until the next readLine() or atEnd().
  std::span<char> readLine();
  // The line readLine() returned last, with the caller's changes; empty before the first. Valid
  // until the next readLine() or atEnd().
  std::span<char> lastLine() { return {buffer_.get() + lineStart_, lineLength_}; }

 private:
  // Reads more bytes behind the buffered ones, first moving the last line and what follows it to
  // the front (growing the buffer when they fill it). Returns false when no byte came: the file,
  // or the text before its first Ctrl-Z, has ended.
  bool refill();
  void grow();

  std::unique_ptr<ByteStream> stream_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t lineStart_ = 0;   // where the line handed out last begins
  std::size_t lineLength_ = 0;  // and its length
  std::size_t position_ = 0;    // the next byte not yet taken
  std::size_t end_ = 0;         // the end of the buffered bytes (at a Ctrl-Z, once one is found)
  bool exhausted_ = false;      // no byte will come any more
};

}  // namespace zovida
