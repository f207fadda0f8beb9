// Line: the current line of the control file as the checks see it. The views point into the
// line loop's buffers and stay valid until the loop reads the next line.
#pragma once

#include <string_view>

namespace zovida {

struct Line {
  long number = 0;              // 1-based; empty and comment lines count too
  std::string_view raw;         // as read, every TAB turned into a blank
  std::string_view normalized;  // the raw line trimmed of blanks and upper-cased
};

}  // namespace zovida
