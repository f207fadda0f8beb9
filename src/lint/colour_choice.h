// Whether the tty format is printed in colour. --color=always and --color=never decide alone;
// with auto, colour needs a terminal that shows it, no NO_COLOR with a value, and a TERM other
// than "dumb" (an unset TERM does not forbid it).
#pragma once

#include "lint/lint_options.h"

namespace zovida {

// noColour, term: the values of NO_COLOR and TERM, or nullptr when unset.
bool useColour(ColourWhen when, bool terminalShowsColour, const char* noColour, const char* term);

}  // namespace zovida
