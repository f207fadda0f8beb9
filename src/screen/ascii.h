// The plain-ASCII look-alike of each code-page-437 byte, for terminals whose locale is not UTF-8:
// box drawing as + | - =, letters with accents as their base letter, arrows as < > ^ v, blocks
// as #, the rest as "?". Printable ASCII stays itself; every result is printable ASCII, so no
// byte ever reaches the terminal as a control code.
#pragma once

#include <string>
#include <string_view>

namespace zovida {

char asciiLookAlike(unsigned char byte);

// Returns each byte as its look-alike: one character per byte, so columns stay where they were.
std::string toAsciiLookAlikes(std::string_view bytes);

}  // namespace zovida
