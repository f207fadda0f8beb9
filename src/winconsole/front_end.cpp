#include "winconsole/front_end.h"

#include <windows.h>

#include <cstdio>
#include <exception>

#include "keys/memory_keyboard.h"
#include "keys/stream_keyboard.h"
#include "screen/headless.h"
#include "winconsole/console_display.h"
#include "winconsole/console_keyboard.h"
#include "winconsole/console_session.h"

namespace zovida {

int runOnConsole(const std::function<int(Keyboard&, Display&)>& run) {
  StreamKeyboard typedKeys(_fileno(stdin));
  std::exception_ptr failure;
  int exitCode = 0;
  try {
    ConsoleSession session;
    ConsoleDisplay display(session);
    try {
      if (session.input() != nullptr) {
        ConsoleKeyboard keyboard(session);
        exitCode = run(keyboard, display);
      } else {
        exitCode = run(typedKeys, display);
      }
    } catch (...) {
      failure = std::current_exception();  // thrown on once the session has restored the console
    }
  } catch (const ConsoleUnavailable&) {
    // As headless mode: a console on standard input gives no keys.
    SnapshotDisplay snapshots(stdout);
    MemoryKeyboard noKeys;
    DWORD mode = 0;
    const bool consoleInput = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
    return consoleInput ? run(noKeys, snapshots) : run(typedKeys, snapshots);
  }
  if (failure) std::rethrow_exception(failure);
  return exitCode;
}

}  // namespace zovida
