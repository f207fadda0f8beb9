// zedoruru's main on a POSIX host: the arguments joined into the command line, the terminal
// front end when standard output is a terminal, headless snapshots otherwise.
#include <unistd.h>

#include <optional>
#include <string>

#include "base/ending_signals.h"
#include "base/locale_charset.h"
#include "driver/main_host.h"
#include "screen/headless_front_end.h"
#include "terminal/terminal_front_end.h"

namespace zovida {

// The arguments joined by single blanks, so that a name with inner blanks stays one name.
std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

std::string hostTextOf(std::string_view message) { return std::string(message); }

int runOnHost(const FrontEndRun& run) {
  const bool keysFromInput = ::isatty(STDIN_FILENO) == 0;
  if (::isatty(STDOUT_FILENO) == 0) {
    const EndingSignals endingSignals(/*pipeEnds=*/false);
    return runHeadless(run, keysFromInput);
  }
  // SIGPIPE ends the run too: the terminal is ours.
  const EndingSignals endingSignals(/*pipeEnds=*/true);
  if (const std::optional<int> exitCode = runOnTerminal(run)) return *exitCode;
  // A terminal that cannot be driven: its snapshots in the glyphs its locale can show.
  return runHeadless(run, keysFromInput,
                     localeIsUtf8() ? SnapshotGlyphs::kUtf8 : SnapshotGlyphs::kAscii);
}

}  // namespace zovida
