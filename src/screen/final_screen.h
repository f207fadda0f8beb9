// The final screen as text for the normal screen of a terminal or console, printed once it is
// restored: the rows down to the last one that holds text or the cursor, each as glyphs (UTF-8,
// or ASCII look-alikes) with trailing blanks removed and a line end. When the cursor stands at
// column 1 its row is left for the shell prompt, as the DOS prompt would appear there.
#pragma once

#include <string>

#include "screen/screen.h"

namespace zovida {

std::string finalScreenText(const Screen& screen, bool utf8);

}  // namespace zovida
