#include "screen/small_window_notice.h"

#include <algorithm>

namespace zovida {

std::string smallWindowNotice(std::string_view window, int columns, int rows) {
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  const std::string wordings[] = {
      std::string(window) + " " + size + " is smaller than 80x25: showing the top left.",
      "Window " + size + " < 80x25: top left shown",
      size + " < 80x25",
  };
  const auto room = static_cast<std::size_t>(std::max(0, columns));
  for (const std::string& wording : wordings) {
    if (wording.size() <= room) return wording;
  }
  return wordings[2].substr(0, room);
}

}  // namespace zovida
