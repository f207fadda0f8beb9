// FileHints: two mistakes of a whole control file that the door reads without a word, and the
// checker with it: line ends of LF alone, which the door does not end a line at (it ends lines
// at CR), so it reads the lines an editor wrote that way as one; and a UTF-8 byte-order mark,
// which the door reads as three characters before the first keyword. Both programs show every
// line read to one FileHints; the lint lists its findings as warnings, the checker says them on
// standard error after its last screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/line.h"

namespace zovida {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The first line that holds a lone LF, as the door counts lines.
struct LfLineEnd {
  std::int64_t line = 0;
  std::int64_t column = 0;  // of the first LF, 1-based
  // The lines an editor shows for this one: one per LF, and the text after the last.
  std::int64_t editorLines = 0;
};

class FileHints {
 public:
  // line has been read (comment lines too); lines come in file order.
  void see(const Line& line) {
    if (line.number == 1 && line.raw().starts_with(kUtf8ByteOrderMark)) byteOrderMark_ = true;
    if (!lfLineEnd_ && line.holdsLf()) findLf(line);
  }

  const std::optional<LfLineEnd>& lfLineEnd() const { return lfLineEnd_; }
  // Returns true iff the file begins with a UTF-8 byte-order mark.
  bool byteOrderMark() const { return byteOrderMark_; }

 private:
  // REQUIRES: line.holdsLf().
  void findLf(const Line& line);

  std::optional<LfLineEnd> lfLineEnd_;
  bool byteOrderMark_ = false;
};

// What the door makes of each finding, and the fix: one line of ASCII text each.
std::string lfLineEndMessage(const LfLineEnd& found);
std::string byteOrderMarkMessage();

// The findings as lines for standard error, "NAME:LINE: MESSAGE", in line order; name is the
// control file's name as the run shows it.
std::vector<std::string> fileHintLines(const FileHints& hints, std::string_view name);

}  // namespace zovida
