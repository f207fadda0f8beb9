// RunEnded: thrown from wherever a run ends (Stop, ESC, Ctrl+Break, a missing CONFIG.CTL, the
// normal end). main and the test harness catch it; files and the terminal are released by
// destructors on the way out, so every ending takes the same road.
#pragma once

namespace zovida {

struct RunEnded {
  int exitCode;
};

}  // namespace zovida
