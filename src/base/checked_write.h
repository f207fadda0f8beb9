// Writing to an output stream where a failure is never taken for success: a write or flush that
// fails (a full disk, a closed descriptor, a pipe whose reader has gone while SIGPIPE is
// ignored) ends the run with Ending::kOutputFailure and a message naming the cause. A broken
// pipe with SIGPIPE at its default ends the process by the signal first, as users of "| head"
// expect; on Windows, which has no SIGPIPE, it ends the run with kOutputFailure and no message.
#pragma once

#include <cstdio>
#include <string_view>

namespace zovida {

// Writes bytes to stream. Throws RunEnded when the stream refuses them.
void writeOrEnd(std::FILE* stream, std::string_view bytes);

// Flushes stream. Throws RunEnded when that fails or an earlier write to it failed.
void flushOrEnd(std::FILE* stream);

// Flushes stream without throwing, as before a message on standard error: a failure leaves the
// stream's error flag set and its cause kept, for the next check of the stream to name.
void flushOrNote(std::FILE* stream);

}  // namespace zovida
