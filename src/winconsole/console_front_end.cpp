#include "winconsole/console_front_end.h"

#include <cstdio>
#include <exception>

#include "keys/stream_keyboard.h"
#include "screen/paced_display.h"
#include "winconsole/console_keyboard.h"
#include "winconsole/console_session.h"

namespace zovida {

std::optional<int> runOnConsole(const FrontEndRun& run) {
  std::exception_ptr failure;
  int exitCode = 0;
  try {
    ConsoleSession session;
    PacedDisplay display(session);
    try {
      if (session.input() != nullptr) {
        ConsoleKeyboard keyboard(session);
        exitCode = run(keyboard, display);
      } else {
        StreamKeyboard typedKeys(_fileno(stdin));
        exitCode = run(typedKeys, display);
      }
    } catch (...) {
      failure = std::current_exception();  // thrown on once the session has restored the console
    }
  } catch (const ConsoleUnavailable&) {
    return std::nullopt;
  }
  if (failure) std::rethrow_exception(failure);
  return exitCode;
}

}  // namespace zovida
