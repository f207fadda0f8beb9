/*
 * Turns the way a run ended into a process exit status, using only the record passed in.
 */
#include "driver/exit_code.h"

namespace zovida {

int checkerExitCode(const RunEnded& ended) {
  // There is no default label, so a compiler that checks enum switches can report an ending not
  // listed.
  switch (ended.ending) {
    case Ending::kNoConfigCtl:
    case Ending::kConfigCtlUnreadable:
      return 2;
    case Ending::kCannotOpen:
    case Ending::kControlFileUnreadable:
    case Ending::kOutputFailure:
    case Ending::kOutOfMemory:
      return 1;
    case Ending::kSignal:
      return 128 + ended.signal;
    case Ending::kDone:
    case Ending::kUsage:
    case Ending::kFileNotFound:
    case Ending::kConfigCtlAborted:
    case Ending::kAborted:
    case Ending::kStopped:
    case Ending::kBreak:
      break;
  }
  return 0;
}

}  // namespace zovida
