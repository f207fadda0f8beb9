// The Ctrl+Break flag: set from a signal handler (the one global the program has), read by the
// console at every output and key read.
#pragma once

namespace zovida {

// Async-signal-safe.
void requestBreak();
bool breakRequested();
// For tests that run many runs in one process.
void clearBreak();

}  // namespace zovida
