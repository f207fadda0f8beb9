#include <fcntl.h>
#include <io.h>

#include "base/standard_descriptors.h"

namespace zovida {

// The files the checker opens are Win32 handles, never C runtime descriptors; the descriptors
// are held all the same, so that nothing opened through the runtime could take one.
void holdClosedStandardDescriptors() {
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (_get_osfhandle(descriptor) != -1) continue;
    const int held = _open("NUL", _O_RDONLY);
    if (held >= 0 && held != descriptor) {
      _dup2(held, descriptor);
      _close(held);
    }
  }
}

}  // namespace zovida
