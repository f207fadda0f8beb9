// The one-line notice on the last row of a window smaller than the 80x25 screen, which shows
// the screen's top left above it. The longest wording that fits the window's width, so the
// notice is always whole; a window too narrow for the shortest is given its first columns.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

// window: what the user calls it, e.g. "Terminal"; columns, rows: the window's size.
std::string smallWindowNotice(std::string_view window, int columns, int rows);

}  // namespace zovida
