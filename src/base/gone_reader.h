// Whether a write that has just failed went to a pipe whose reader has gone. Such a failure ends
// the run quietly, as "| head" users expect; on POSIX hosts SIGPIPE does that before any write
// fails, so there the answer is always false and, with SIGPIPE ignored, the failure is told as
// any other.
#pragma once

namespace zovida {

// Returns true iff the last failed write or flush of a standard stream found no reader.
// REQUIRES: called at once after the failure, before another system call.
bool failedWriteFoundNoReader();

}  // namespace zovida
