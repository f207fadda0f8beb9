// zedoruru: checks the mail door's control file in the current folder. Thin: takes the
// command-line text, lets the host pick the front end, runs, and maps the ending to the process
// exit code.
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/checked_write.h"
#include "base/error_line.h"
#include "base/locale_charset.h"
#include "base/run_ended.h"
#include "base/standard_descriptors.h"
#include "base/text.h"
#include "driver/exit_code.h"
#include "driver/main_host.h"
#include "driver/run.h"
#include "driver/usage_text.h"
#include "files/caching_file_system.h"
#include "files/host_file_system.h"
#include "run/dosbox_conf_drives.h"
#include "run/out_of_memory.h"
#include "screen/shown_text.h"

namespace {

// The message of an ending that the screen cannot show, on standard error.
void reportOnStandardError(const zovida::RunEnded& ended) {
  if (ended.ending == zovida::Ending::kOutputFailure && !ended.message.empty()) {
    zovida::writeErrorLine("zedoruru", ended.message);
  }
  if (ended.ending == zovida::Ending::kOutOfMemory) {
    // It names the control file as typed: never let it reach a terminal as control codes.
    const zovida::Destination errors{true, zovida::localeIsUtf8()};
    zovida::writeErrorLine("zedoruru",
                           zovida::shownFileName(zovida::hostTextOf(ended.message), errors));
  }
}

// One run on the given keyboard and display; returns the exit code, how the run ended through
// outcome, and what the lines read tell of the file as a whole through fileHints.
int runChecker(const std::string& commandLine, const zovida::ConfDrives& emulatorDrives,
               zovida::Keyboard& keyboard, zovida::Display& display, zovida::RunEnded& outcome,
               std::vector<std::string>& fileHints) {
  zovida::Screen screen;
  zovida::Console console(screen, keyboard, display);
  std::unique_ptr<zovida::FileSystem> disk;
  try {
    disk = zovida::hostFileSystem(emulatorDrives.folders, zovida::nameViewFromEnvironment());
  } catch (const std::bad_alloc&) {  // a drive's folder may be as long as the configuration
    outcome = zovida::outOfMemory("");
    return zovida::checkerExitCode(outcome);
  }
  const zovida::CachingFileSystem fileSystem(*disk);
  zovida::Run run(console, fileSystem, commandLine);
  outcome = run.execute();
  fileHints = run.fileHintLines();
  try {
    display.runEnded(screen);
  } catch (const zovida::RunEnded& ended) {  // the final screen could not be shown
    if (outcome.ending != zovida::Ending::kOutputFailure) outcome = ended;
  }
  return zovida::checkerExitCode(outcome);
}

}  // namespace

int main(int argc, char** argv) {
  zovida::holdClosedStandardDescriptors();
  const std::string commandLine = zovida::commandLineText(argc, argv);
  if (const auto text = zovida::optionText(zovida::trimLeadingBlanks(commandLine))) {
    try {
      zovida::writeOrEnd(stdout, *text);
      zovida::flushOrEnd(stdout);
    } catch (const zovida::RunEnded& failed) {
      reportOnStandardError(failed);
      return zovida::checkerExitCode(failed);
    }
    return 0;
  }
  const zovida::ConfDrives emulatorDrives = zovida::readConfDrivesFromEnvironment();
  zovida::RunEnded outcome{zovida::Ending::kDone};
  std::vector<std::string> fileHints;
  const int exitCode = zovida::runOnHost([&](zovida::Keyboard& keyboard, zovida::Display& display) {
    return runChecker(commandLine, emulatorDrives, keyboard, display, outcome, fileHints);
  });
  // Said after the run, when the terminal is given back, so that no screen is disturbed.
  const zovida::Destination errors{true, zovida::localeIsUtf8()};
  reportOnStandardError(outcome);
  for (const std::string& problem : emulatorDrives.problems) {
    zovida::writeErrorLine("zedoruru", zovida::shownFileName(problem, errors));
  }
  for (const std::string& hint : fileHints) {
    zovida::writeErrorLine("zedoruru", zovida::shownFileName(zovida::hostTextOf(hint), errors));
  }
  return exitCode;
}
