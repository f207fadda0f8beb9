// zedoruru's main on Windows: the command line as Windows gives it, the console front end when
// standard output is a console, headless snapshots otherwise (a pipe or a file).
#include <windows.h>

#include <optional>
#include <string>

#include "base/ending_request.h"
#include "base/standard_streams.h"
#include "base/wide_text.h"
#include "driver/main_host.h"
#include "driver/windows_command_line.h"
#include "screen/headless_front_end.h"
#include "winconsole/console_front_end.h"

namespace zovida {
namespace {

const bool kBinaryStandardStreams = makeStandardStreamsBinary();

// Ctrl+C and Ctrl+Break request a break, as Ctrl+C does on POSIX hosts; closing the console or
// logging off ends the process as Windows does by default.
BOOL WINAPI onControlEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  requestBreak();
  return TRUE;
}

// The handler for the whole run, whichever front end shows it.
struct ControlHandler {
  ControlHandler() { SetConsoleCtrlHandler(onControlEvent, TRUE); }
  ~ControlHandler() { SetConsoleCtrlHandler(onControlEvent, FALSE); }
  ControlHandler(const ControlHandler&) = delete;
  ControlHandler& operator=(const ControlHandler&) = delete;
};

bool isConsole(DWORD standardHandle) {
  DWORD mode;
  return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

}  // namespace

std::string commandLineText(int, char**) {
  return codePage437FromWide(commandLineTextOf(GetCommandLineW()));
}

std::string hostTextOf(std::string_view message) {
  return utf8FromWide(wideFromCodePage437(message));
}

int runOnHost(const FrontEndRun& run) {
  const ControlHandler breaks;
  if (isConsole(STD_OUTPUT_HANDLE)) {
    if (const std::optional<int> exitCode = runOnConsole(run)) return *exitCode;
  }
  // Not a console, or one that cannot be driven.
  return runHeadless(run, !isConsole(STD_INPUT_HANDLE));
}

}  // namespace zovida
