#include "terminal/terminal_front_end.h"

#include <unistd.h>

#include <clocale>
#include <exception>

#include "keys/stream_keyboard.h"
#include "screen/paced_display.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_session.h"

namespace zovida {

std::optional<int> runOnTerminal(const FrontEndRun& run) {
  // Only the character type: the number formatting of the run must not follow the locale.
  std::setlocale(LC_CTYPE, "");
  std::exception_ptr failure;
  int exitCode = 0;
  try {
    TerminalSession session;
    PacedDisplay display(session);
    try {
      if (::isatty(STDIN_FILENO) != 0) {
        TerminalKeyboard keyboard(session);
        exitCode = run(keyboard, display);
      } else {
        // Keys from a pipe may be long in coming: the screen is shown meanwhile.
        StreamKeyboard typedKeys(STDIN_FILENO, [&display] { display.beforeInputWait(); });
        exitCode = run(typedKeys, display);
      }
    } catch (...) {
      failure = std::current_exception();  // thrown on once the session has restored the terminal
    }
  } catch (const TerminalUnavailable&) {
    return std::nullopt;
  }
  if (failure) std::rethrow_exception(failure);
  return exitCode;
}

}  // namespace zovida
