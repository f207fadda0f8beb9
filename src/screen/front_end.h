// What every front end runs: one run of the program on the front end's keyboard and display,
// which returns the process exit code. A front end calls it once.
#pragma once

#include <functional>

#include "keys/keyboard.h"
#include "screen/display.h"

namespace zovida {

using FrontEndRun = std::function<int(Keyboard&, Display&)>;

}  // namespace zovida
