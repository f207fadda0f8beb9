// The host system's part of zedoruru's main, one file per system (main_posix.cpp,
// main_win32.cpp): the command-line text and the front end that shows the run.
#pragma once

#include <string>

#include "screen/front_end.h"

namespace zovida {

// The text the checker takes as its command line (the text after the program's name).
std::string commandLineText(int argc, char** argv);

// Calls run with the keyboard and display of the front end that fits standard output (the full
// screen on a terminal or console, headless snapshots otherwise) and returns its result. Ctrl+C
// and the other signals that would end the process end the run meanwhile (EndingSignals).
int runOnHost(const FrontEndRun& run);

}  // namespace zovida
