// ControlFileReader: the control file as text lines. A line ends at a CR; a LF right after that
// CR belongs to the terminator, while a lone LF is an ordinary character. The first Ctrl-Z ends
// the file and is never consumed. A terminator at the very end makes no extra empty line. Every
// other byte, NUL included, is kept; lines of any length are kept whole.
//
// Lines are handed out with every TAB turned into a blank, as views into the reader's buffer,
// never copied: the buffer is read a chunk at a time and searched once per chunk for a Ctrl-Z and
// for a TAB, and each line's CR is found as the line before it is handed out; a line that runs
// past the chunk is moved to the front of the buffer, which grows to hold a line longer than
// itself. A line that ends the buffered bytes is moved before it is handed out, never after, so
// the end-of-file test leaves it where it is.
// A read that fails throws ReadError (files/byte_stream.h) from atEnd() or readLine(); a read
// that fails while a line is handed out waits for the next atEnd(), so that line is read first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>

#include "base/text.h"
#include "files/byte_stream.h"

namespace zovida {

inline constexpr char kCtrlZ = 26;

class ControlFileReader {
 public:
  explicit ControlFileReader(std::unique_ptr<ByteStream> stream);

  // Returns true iff no byte is left before the end of the file or its first Ctrl-Z.
  bool atEnd() { return position_ == end_ && !readOnAtEnd(); }
  // REQUIRES: !atEnd(). Returns the next line, its terminator dropped and its TABs turned into
  // blanks: a view into the buffer, valid until the next readLine().
  std::string_view readLine();
  // Returns true iff the line handed out last holds an LF (which is never part of its
  // terminator then). Known from one search of each chunk, so a line need not be searched.
  bool lineHoldsLf() const { return nextLoneLf_ < lineStart_ + lineLength_; }

 private:
  static constexpr char kCr = 13;
  static constexpr char kLf = 10;
  static constexpr char kTab = 9;
  // Behind the buffered bytes: a CR that ends every search for one.
  static constexpr std::size_t kPadding = 1;

  // The first CR at or after from: the one at end_ at the latest.
  std::size_t crFrom(std::size_t from) const;

  // readLine() for a line whose CR, or the two bytes after it, are not yet buffered.
  std::string_view readLineAcrossChunks();
  // The line at lineStart_, its TABs turned into blanks in the buffer.
  std::string_view handOut();
  // For a line that ends the buffered bytes: reads on while it is the line kept. A failure waits
  // in pending_.
  void readAhead();
  // atEnd() once every buffered byte is taken: throws what readAhead() caught, or reads on.
  bool readOnAtEnd();
  // Reads more bytes behind the buffered ones, first moving the last line and what follows it to
  // the front (growing the buffer when they fill it). Returns false when no byte came: the file,
  // or the text before its first Ctrl-Z, has ended.
  bool refill();
  void grow();
  // The first TAB at or after from among the buffered bytes, or end_.
  std::size_t tabFrom(std::size_t from) const;
  // The first LF at or after from among the buffered bytes that does not follow a CR, or end_.
  std::size_t loneLfFrom(std::size_t from) const;

  std::unique_ptr<ByteStream> stream_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t lineStart_ = 0;   // where the line handed out last begins
  std::size_t lineLength_ = 0;  // and its length
  std::size_t position_ = 0;    // the next byte not yet taken
  std::size_t end_ = 0;         // the end of the buffered bytes (at a Ctrl-Z, once one is found)
  // The first CR at or after position_ (or end_: none buffered). It is found while the line
  // before is handed out, so that the search overlaps that line's checks.
  std::size_t nextCr_ = 0;
  // The first TAB at or after lineStart_ (or end_: none buffered). It may lie before position_
  // only in the line handed out last, so one search serves every line up to the next TAB.
  std::size_t nextTab_ = 0;
  // The first LF at or after lineStart_ that does not follow a CR (or end_: none buffered); kept
  // like nextTab_. Since a CR ends every line, it lies in a line iff that line holds an LF.
  std::size_t nextLoneLf_ = 0;
  bool exhausted_ = false;      // no byte will come any more
  std::exception_ptr pending_;  // what a read ahead threw, for the next atEnd()
};

// Inline: every line of the file passes here, and most have their CR and the byte after it in
// the buffer already.
inline std::string_view ControlFileReader::readLine() {
  if (nextTab_ < position_) nextTab_ = tabFrom(position_);
  if (nextLoneLf_ < position_) nextLoneLf_ = loneLfFrom(position_);
  const std::size_t cr = nextCr_;
  // Two bytes after the CR: the line and its terminator then leave a byte to take.
  if (cr + 2 >= end_) return readLineAcrossChunks();
  lineStart_ = position_;
  lineLength_ = cr - position_;
  position_ = cr + (buffer_[cr + 1] == kLf ? 2 : 1);
  nextCr_ = crFrom(position_);
  return handOut();
}

inline std::string_view ControlFileReader::handOut() {
  char* const line = buffer_.get() + lineStart_;
  const std::size_t end = lineStart_ + lineLength_;
  if (nextTab_ < end) std::replace(buffer_.get() + nextTab_, buffer_.get() + end, kTab, kBlank);
  return {line, lineLength_};
}

inline std::size_t ControlFileReader::crFrom(std::size_t from) const {
  const char* const bytes = buffer_.get();
  return static_cast<std::size_t>(
      static_cast<const char*>(std::memchr(bytes + from, kCr, end_ + 1 - from)) - bytes);
}

}  // namespace zovida
