// The full-screen terminal front end, used when standard output is a terminal. It runs one run
// with a Keyboard and a Display on the terminal and restores the terminal on every ending (the
// run's end, an exception, a signal), leaving the final screen visible above the shell prompt.
#pragma once

#include <optional>

#include "screen/front_end.h"

namespace zovida {

// Calls run with the terminal's keyboard and display and returns its result. Keys come from the
// terminal, or, when standard input is not a terminal, from standard input as in headless mode
// (each byte a key, all typed ahead). The caller's EndingSignals end the run: run sees RunEnded
// thrown from a console output or key read and maps it to its exit code as for any other ending.
// An exception from run is thrown on once the terminal is restored. Returns nullopt, having run
// nothing, when the terminal cannot be driven (an unknown TERM, or one that cannot address the
// cursor).
std::optional<int> runOnTerminal(const FrontEndRun& run);

}  // namespace zovida
