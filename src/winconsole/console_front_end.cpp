#include "winconsole/console_front_end.h"

#include <cstdio>

#include "screen/session_front_end.h"
#include "winconsole/console_keyboard.h"
#include "winconsole/console_session.h"

namespace zovida {

std::optional<int> runOnConsole(const FrontEndRun& run) {
  return runInSession<ConsoleSession, ConsoleKeyboard, ConsoleUnavailable>(
      run, _fileno(stdin),
      [](const ConsoleSession& session) { return session.input() != nullptr; });
}

}  // namespace zovida
