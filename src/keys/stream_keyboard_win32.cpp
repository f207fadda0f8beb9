#include "base/ending_request.h"
#include "keys/stream_keyboard.h"

namespace zovida {

// A read of a pipe cannot be woken here: the wait is the read itself, which may or may not wait.
bool StreamKeyboard::awaitInput() {
  waitedForInput_ = true;
  return !endingRequested();
}

}  // namespace zovida
