// zedoruru: checks the mail door's control file in the current folder. Thin: joins the
// arguments into the command-line text, picks the front end, runs, and maps RunEnded to the
// process exit code.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "driver/run.h"
#include "driver/usage_text.h"
#include "base/text.h"
#include "base/break_flag.h"
#include "files/caching_file_system.h"
#include "screen/headless.h"
#include "keys/memory_keyboard.h"
#include "files/posix_file_system.h"
#include "base/run_ended.h"
#include "keys/stream_keyboard.h"
#include "terminal/front_end.h"

namespace {

// The arguments joined by single blanks, so that a name with inner blanks stays one name.
std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

void onInterrupt(int) { zovida::requestBreak(); }

// One run on the given keyboard and display; returns the exit code.
int runChecker(const std::string& commandLine, zovida::Keyboard& keyboard,
               zovida::Display& display) {
  zovida::Screen screen;
  zovida::Console console(screen, keyboard, display);
  const zovida::PosixFileSystem disk = zovida::PosixFileSystem::fromEnvironment();
  const zovida::CachingFileSystem fileSystem(disk);
  int exitCode = 0;
  try {
    zovida::Run run(console, fileSystem, commandLine);
    run.execute();
  } catch (const zovida::RunEnded& ended) {
    exitCode = ended.exitCode;
  }
  display.runEnded(screen);
  return exitCode;
}

int runHeadless(const std::string& commandLine) {
  struct sigaction action = {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  struct sigaction previous;
  sigaction(SIGINT, &action, &previous);

  // A terminal on standard input gives no keys, so a headless run never waits on a person.
  zovida::MemoryKeyboard noKeys;
  zovida::StreamKeyboard keys(STDIN_FILENO);
  zovida::Keyboard& keyboard =
      ::isatty(STDIN_FILENO) ? static_cast<zovida::Keyboard&>(noKeys) : keys;
  zovida::SnapshotDisplay display(stdout);
  const int exitCode = runChecker(commandLine, keyboard, display);
  sigaction(SIGINT, &previous, nullptr);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commandLine = commandLineText(argc, argv);
  if (const auto text = zovida::optionText(zovida::trimLeadingBlanks(commandLine))) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  if (::isatty(STDOUT_FILENO)) {
    return zovida::runOnTerminal([&](zovida::Keyboard& keyboard, zovida::Display& display) {
      return runChecker(commandLine, keyboard, display);
    });
  }
  return runHeadless(commandLine);
}
