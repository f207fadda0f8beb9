// zedoruru-lint's main on Windows: the arguments from the command line as Windows gives it, as
// UTF-8, so that every character of a folder or file name is kept; output in the same bytes as
// on POSIX hosts.
#include <direct.h>
#include <windows.h>

#include <cstdio>

#include "base/standard_streams.h"
#include "base/wide_text.h"
#include "lint/lint_host.h"

namespace zovida {
namespace {
const bool kBinaryStandardStreams = makeStandardStreamsBinary();
}  // namespace

std::vector<std::string> lintArguments(int, char**) {
  int count = 0;
  wchar_t** const words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words != nullptr && i < count; ++i) {
    arguments.push_back(utf8FromWide(words[i]));
  }
  LocalFree(words);
  return arguments;
}

const std::string_view kLintManualPointer =
    "See zedoruru-lint.txt and zedoruru.txt beside the programs.\n";

void prepareSignals() {}  // no signal ends it or limits a file's size

bool changeFolder(const std::string& folder) { return _wchdir(wideFromUtf8(folder).c_str()) == 0; }

namespace {

// The console's output mode and code page from before the run, for the control handler too.
DWORD g_savedMode = 0;
UINT g_savedCodePage = 0;

void restoreConsole() {
  SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), g_savedMode);
  SetConsoleOutputCP(g_savedCodePage);
}

// Ctrl+C, Ctrl+Break or closing the console ends the lint as Windows does by default, but only
// once the console is as it was.
BOOL WINAPI restoreOnControlEvent(DWORD) {
  restoreConsole();
  return FALSE;
}

}  // namespace

// On a console the diagnostics are UTF-8, and colour needs the virtual-terminal mode, where the
// console has one; both are undone at the end, however the lint ends.
LintOutput::LintOutput() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  terminal_ = GetConsoleMode(output, &mode) != 0;
  if (!terminal_) return;
  g_savedMode = mode;
  g_savedCodePage = GetConsoleOutputCP();
  SetConsoleCtrlHandler(restoreOnControlEvent, TRUE);
  SetConsoleOutputCP(CP_UTF8);
  showsColour_ = SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

LintOutput::~LintOutput() {
  if (!terminal_) return;
  std::fflush(stdout);
  restoreConsole();
  SetConsoleCtrlHandler(restoreOnControlEvent, FALSE);
}

}  // namespace zovida
