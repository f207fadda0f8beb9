// The requests to end the run that come from outside it: Ctrl+Break, and a signal whose default
// would end the process. They are set from signal handlers (process-wide state, as a handler can
// reach nothing else) and honoured by the console at every output and key read; a wait for keys
// stops when one comes, so that the console can honour it at once.
#pragma once

#include <csignal>

namespace zovida {

namespace internal {
// 0 when no request waits; see ending_request.cpp.
extern volatile std::sig_atomic_t endingRequest;
}  // namespace internal

// Async-signal-safe. The first request is the one honoured.
void requestBreak();
void requestSignalEnding(int signal);

// Async-signal-safe. True iff a request waits. Inline: the console asks at every output.
inline bool endingRequested() { return internal::endingRequest != 0; }
// Async-signal-safe. The signal of the request waiting; 0 for Ctrl+Break or none.
int requestedSignal();

// Throws RunEnded for the request waiting (Ending::kBreak or Ending::kSignal), once the ending
// has begun; returns when none waits.
void honourEndingRequest();

// The run has begun to end in order (its last screen is being shown): a request that comes now
// no longer needs to cut it short. Async-signal-safe to read.
void beginEnding();
bool endingBegun();

// For tests that run many runs in one process.
void clearEndingRequest();

}  // namespace zovida
