#include <windows.h>

#include "base/gone_reader.h"

namespace zovida {

// A pipe that is being closed answers ERROR_NO_DATA, a closed one ERROR_BROKEN_PIPE or (under
// wine) ERROR_PIPE_NOT_CONNECTED; the C library turns them into EINVAL or EPIPE, which say too
// little.
bool failedWriteFoundNoReader() {
  const DWORD error = GetLastError();
  return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

}  // namespace zovida
