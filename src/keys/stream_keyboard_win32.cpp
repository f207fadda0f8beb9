#include "base/ending_request.h"
#include "keys/stream_keyboard.h"

namespace zovida {

// A read of a pipe cannot be woken here: the wait is the read itself.
bool StreamKeyboard::awaitInput() { return !endingRequested(); }

}  // namespace zovida
