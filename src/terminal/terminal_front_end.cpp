#include "terminal/terminal_front_end.h"

#include <unistd.h>

#include <clocale>

#include "screen/session_front_end.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_session.h"

namespace zovida {

std::optional<int> runOnTerminal(const FrontEndRun& run) {
  // Only the character type: the number formatting of the run must not follow the locale.
  std::setlocale(LC_CTYPE, "");
  return runInSession<TerminalSession, TerminalKeyboard, TerminalUnavailable>(
      run, STDIN_FILENO, [](const TerminalSession&) { return ::isatty(STDIN_FILENO) != 0; });
}

}  // namespace zovida
