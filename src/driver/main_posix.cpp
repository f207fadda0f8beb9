// zedoruru's main on a POSIX host: the arguments joined into the command line, the terminal
// front end when standard output is a terminal, headless snapshots otherwise.
#include <unistd.h>

#include <cstdio>

#include "base/ending_signals.h"
#include "driver/main_host.h"
#include "keys/memory_keyboard.h"
#include "keys/stream_keyboard.h"
#include "screen/headless.h"
#include "terminal/terminal_front_end.h"

namespace zovida {
namespace {

int runHeadless(const std::function<int(Keyboard&, Display&)>& run) {
  const EndingSignals endingSignals(/*pipeEnds=*/false);
  // A terminal on standard input gives no keys, so a headless run never waits on a person.
  MemoryKeyboard noKeys;
  StreamKeyboard keys(STDIN_FILENO);
  Keyboard& keyboard = ::isatty(STDIN_FILENO) ? static_cast<Keyboard&>(noKeys) : keys;
  SnapshotDisplay display(stdout);
  return run(keyboard, display);
}

}  // namespace

// The arguments joined by single blanks, so that a name with inner blanks stays one name.
std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

int runOnHost(const std::function<int(Keyboard&, Display&)>& run) {
  if (::isatty(STDOUT_FILENO)) return runOnTerminal(run);
  return runHeadless(run);
}

}  // namespace zovida
