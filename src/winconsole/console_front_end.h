// The full-screen Windows console front end, used when standard output is a console. It runs one
// run with a Keyboard and a Display on the console and restores the console on every ending (the
// run's end, an exception), leaving the final screen visible above the prompt. Keys come from
// the console, or, when standard input is not one, from standard input as in headless mode
// (each byte a key, all typed ahead). An exception from run is thrown on once the console is
// restored. Returns nullopt, having run nothing, when the console cannot be driven.
#pragma once

#include <optional>

#include "screen/front_end.h"

namespace zovida {

std::optional<int> runOnConsole(const FrontEndRun& run);

}  // namespace zovida
