// A line of text (UTF-8) for standard error. On Windows a console shows it with every
// character, whatever its code page (through the console's UTF-16 API); anywhere else the bytes
// are written as they are. One file per system.
#pragma once

#include <string_view>

namespace zovida {

// Writes program, ": ", message and a line end to standard error.
void writeErrorLine(std::string_view program, std::string_view message);

}  // namespace zovida
