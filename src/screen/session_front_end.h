// How a full-screen front end, the terminal's or the console's, runs one run: it takes hold of
// the screen (a Session, whose constructor throws Unavailable when the screen cannot be driven
// and whose destructor gives the screen back), shows the run's screen through a PacedDisplay and
// reads keys with the session's own keyboard or, when standard input is not the session's, from
// standard input as in headless mode (each byte a key, all typed ahead), the screen shown while
// they are waited for. An exception from the run is thrown on only once the screen is given back,
// so every ending leaves the screen restored.
#pragma once

#include <exception>
#include <optional>

#include "keys/stream_keyboard.h"
#include "screen/front_end.h"
#include "screen/paced_display.h"

namespace zovida {

// Calls run on a Session and returns its result; nullopt, having run nothing, when the Session
// is Unavailable. keysFromSession(session) says whether the keys are the session's
// (SessionKeyboard(session)) or standardInput's.
template <PaintedSession Session, typename SessionKeyboard, typename Unavailable,
          typename KeysFromSession>
std::optional<int> runInSession(const FrontEndRun& run, int standardInput,
                                KeysFromSession keysFromSession) {
  std::exception_ptr failure;
  int exitCode = 0;
  try {
    Session session;
    PacedDisplay display(session);
    try {
      if (keysFromSession(static_cast<const Session&>(session))) {
        SessionKeyboard keyboard(session);
        exitCode = run(keyboard, display);
      } else {
        // Keys from a pipe may be long in coming: the screen is shown meanwhile.
        StreamKeyboard typedKeys(standardInput, [&display] { display.beforeInputWait(); });
        exitCode = run(typedKeys, display);
      }
    } catch (...) {
      failure = std::current_exception();  // thrown on once the session has given the screen back
    }
  } catch (const Unavailable&) {
    return std::nullopt;
  }
  if (failure) std::rethrow_exception(failure);
  return exitCode;
}

}  // namespace zovida
