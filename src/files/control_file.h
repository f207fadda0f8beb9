// ControlFileReader: the control file as text lines. A line ends at a CR; a LF right after that
// CR belongs to the terminator, while a lone LF is an ordinary character. The first Ctrl-Z ends
// the file and is never consumed. A terminator at the very end makes no extra empty line. Every
// other byte, NUL included, is kept; lines of any length are kept whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "files/byte_stream.h"

namespace zovida {

inline constexpr char kCtrlZ = 26;

class ControlFileReader {
 public:
  explicit ControlFileReader(std::unique_ptr<ByteStream> stream);

  // Returns true iff no byte is left or the next byte is a Ctrl-Z.
  bool atEnd();
  // REQUIRES: !atEnd(). Reads one line into line (replacing its contents), terminator dropped.
  void readLine(std::string& line);

 private:
  // Returns true iff a byte is buffered after refilling when needed.
  bool fill();

  std::unique_ptr<ByteStream> stream_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool exhausted_ = false;
};

}  // namespace zovida
