// RunEnded: how a run ended. A run returns it; only the deep sites, a prompt's Stop, an output
// that fails and an ending request, throw it, and the run (or the lint's main) catches it once.
// Each program maps the Ending to its exit code in one place. Files and the terminal are
// released by destructors on the way out, so every ending takes the same road.
#pragma once

#include <string>

namespace zovida {

enum class Ending {
  kDone,                   // every line was read; the summary line was shown
  kUsage,                  // the usage text was shown
  kFileNotFound,           // the control file was not found
  kCannotOpen,             // the control file was found but cannot be opened as one file
  kControlFileUnreadable,  // a read of the control file failed
  kNoConfigCtl,            // CONFIG.CTL is missing
  kConfigCtlUnreadable,    // CONFIG.CTL cannot be opened, or a read of it failed
  kConfigCtlAborted,       // ESC while CONFIG.CTL was read
  kAborted,                // ESC at the poll between lines
  kStopped,                // any answer but Continue at a prompt
  kBreak,                  // Ctrl+Break
  kSignal,                 // a signal that ends the process; its number is in RunEnded::signal
  kOutputFailure,          // the output could not be written
  kOutOfMemory,            // memory ran out
};

struct RunEnded {
  Ending ending;
  // The line the run printed last to say why it ended, as code-page-437 bytes; empty for
  // endings that print none (Stop, Ctrl+Break, a signal).
  std::string message = {};
  int signal = 0;
};

}  // namespace zovida
