#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/standard_descriptors.h"

namespace zovida {

void holdClosedStandardDescriptors() {
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is the one being held, as those below it are open by now.
    const int held = ::open("/dev/null", O_RDONLY);
    if (held >= 0 && held != descriptor) {
      ::dup2(held, descriptor);
      ::close(held);
    }
  }
}

}  // namespace zovida
