#include "terminal/terminal_front_end.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <exception>

#include "base/ending_signals.h"
#include "base/locale_charset.h"
#include "keys/memory_keyboard.h"
#include "keys/stream_keyboard.h"
#include "screen/headless.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_keyboard.h"
#include "terminal/terminal_session.h"

namespace zovida {

int runOnTerminal(const std::function<int(Keyboard&, Display&)>& run) {
  // Only the character type: the number formatting of the run must not follow the locale.
  std::setlocale(LC_CTYPE, "");
  const bool keysFromTerminal = ::isatty(STDIN_FILENO) != 0;
  const EndingSignals endingSignals(/*pipeEnds=*/true);
  std::exception_ptr failure;
  int exitCode = 0;
  try {
    TerminalSession session;
    TerminalDisplay display(session);
    try {
      if (keysFromTerminal) {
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
    // As headless mode: a terminal on standard input gives no keys.
    SnapshotDisplay snapshots(stdout,
                              localeIsUtf8() ? SnapshotGlyphs::kUtf8 : SnapshotGlyphs::kAscii);
    MemoryKeyboard noKeys;
    StreamKeyboard typedKeys(STDIN_FILENO);
    return keysFromTerminal ? run(noKeys, snapshots) : run(typedKeys, snapshots);
  }
  if (failure) std::rethrow_exception(failure);
  return exitCode;
}

}  // namespace zovida
