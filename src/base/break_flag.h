// The Ctrl+Break flag: set from a signal handler (the one global the program has), read by the
// console at every output and key read.
#pragma once

#include <csignal>

namespace zovida {

namespace internal {
extern volatile std::sig_atomic_t breakFlag;
}  // namespace internal

// Async-signal-safe.
void requestBreak();
// Inline: the console asks at every output, once or more for every line.
inline bool breakRequested() { return internal::breakFlag != 0; }
// For tests that run many runs in one process.
void clearBreak();

}  // namespace zovida
