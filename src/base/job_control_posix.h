// Job control as a run meets it: a terminal whose foreground is another process group (the run
// is a job in the background, or runs under timeout in a script) stops the run that sets its
// modes, and under TOSTOP one that writes to it.
#pragma once

#include <unistd.h>

namespace zovida {

// Async-signal-safe. Returns true iff terminal is the controlling terminal of a session whose
// foreground is another process group than the caller's.
inline bool isAnotherJobsTerminal(int terminal) {
  const pid_t foreground = ::tcgetpgrp(terminal);
  return foreground > 0 && foreground != ::getpgrp();
}

}  // namespace zovida
