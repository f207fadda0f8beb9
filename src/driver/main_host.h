// The host system's part of zedoruru's main, one file per system (main_posix.cpp,
// main_win32.cpp): the command-line text, the front end that shows the run, and the text of a
// message that names a file as typed.
#pragma once

#include <string>
#include <string_view>

#include "screen/front_end.h"

namespace zovida {

// The text the checker takes as its command line (the text after the program's name).
std::string commandLineText(int argc, char** argv);

// A message of the checker's bytes (a name as typed in it) as the host's text for standard
// error: the bytes themselves on POSIX hosts, code page 437 turned into UTF-8 on Windows, whose
// command line the checker reads in code page 437.
std::string hostTextOf(std::string_view message);

// Calls run with the keyboard and display of the front end that fits standard output (the full
// screen on a terminal or console, headless snapshots otherwise) and returns its result. Ctrl+C
// and the other signals that would end the process end the run meanwhile (EndingSignals).
int runOnHost(const FrontEndRun& run);

}  // namespace zovida
