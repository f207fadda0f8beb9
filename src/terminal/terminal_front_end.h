// The full-screen terminal front end, used when standard output is a terminal. It runs one run
// with a Keyboard and a Display on the terminal and restores the terminal on every ending (the
// run's end, an exception, a signal), leaving the final screen visible above the shell prompt.
#pragma once

#include <functional>

#include "keys/keyboard.h"
#include "screen/display.h"

namespace zovida {

// Calls run with the terminal's keyboard and display and returns its result. Keys come from the
// terminal, or, when standard input is not a terminal, from standard input as in headless mode
// (each byte a key, all typed ahead). Signals end the run as EndingSignals says (SIGPIPE too,
// since the terminal is ours): run sees RunEnded thrown from a console output or key read and
// maps it to its exit code as for any other ending. An exception from run is thrown on once the
// terminal is restored. When the terminal cannot be driven (an unknown TERM, or one that cannot
// address the cursor), the run is shown as headless snapshots.
int runOnTerminal(const std::function<int(Keyboard&, Display&)>& run);

}  // namespace zovida
