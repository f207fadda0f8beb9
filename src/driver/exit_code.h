// The checker's exit codes, decided here once for every ending: 2 when CONFIG.CTL is missing or
// cannot be read, 1 when the control file cannot be opened or read, or the output or memory
// failed, 128 + its number for a signal, and 0 for every other ending, whatever the errors found.
#pragma once

#include "base/run_ended.h"

namespace zovida {

int checkerExitCode(const RunEnded& ended);

}  // namespace zovida
