#include <poll.h>

#include <cerrno>

#include "base/ending_request.h"
#include "base/ending_signals.h"
#include "keys/stream_keyboard.h"

namespace zovida {

bool StreamKeyboard::awaitInput() {
  for (int timeout = 0;; timeout = -1) {
    if (endingRequested()) return false;
    const int wake = EndingSignals::wakeFd();
    pollfd waits[2] = {{fd_, POLLIN, 0}, {wake, POLLIN, 0}};
    const int ready = ::poll(waits, wake >= 0 ? 2 : 1, timeout);
    if (ready < 0 && errno != EINTR) return true;  // the read tells what is wrong
    if (ready > 0 && waits[0].revents != 0) return true;
    if (waits[1].revents != 0) EndingSignals::drainWake();
    waitedForInput_ = true;
    if (beforeWaiting_) beforeWaiting_();
  }
}

}  // namespace zovida
