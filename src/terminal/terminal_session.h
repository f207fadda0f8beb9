// TerminalSession: the terminal in use for one run. The constructor puts the terminal into the
// run's mode (no echo, keys unbuffered, no flow control, a short ESC delay), installs the signal
// handlers and arms the emergency restore; the destructor always restores the terminal (modes,
// cursor, attributes, the shell's screen, the signal handlers of before) and then prints the
// final screen on the normal screen, as a DOS screen would stay, so the shell prompt follows it.
// Keys are read and decoded by TerminalKeyboard, not by ncurses.
#pragma once

#include <curses.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "screen/screen.h"
#include "terminal/emergency_restore.h"
#include "terminal/terminal_painter.h"
#include "terminal/terminal_signals.h"

namespace zovida {

// The terminal cannot be driven (for example an unknown TERM), or it is not the run's to drive:
// its foreground is another process group.
struct TerminalUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TerminalSession {
 public:
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  void paint(const Screen& screen) { painter_.paint(screen); }
  // True iff the terminal's locale is UTF-8 (glyphs and typed characters).
  bool utf8() const { return painter_.utf8(); }
  // The run has ended with this screen: it is the one printed at the end.
  void finish(const Screen& screen);
  // The screen model of the run, for the emergency restore; call before the run changes it.
  void watch(const Screen& screen) { EmergencyRestore::watch(&screen); }

  // Acts on the terminal's signals that arrived: suspends and resumes, or redraws after a
  // resize. Cheap when nothing arrived. (Signals that end the run are the console's to honour.)
  void serviceSignals() {
    if (TerminalSignals::anyPending()) handleSignals();
  }

 private:
  // Prints its text on stdout when destroyed: the last member to go, after the terminal is
  // restored.
  struct FinalPrint {
    ~FinalPrint();
    std::string text;
  };
  // ncurses' screen: newterm and, when destroyed, endwin.
  struct CursesScreen {
    CursesScreen();
    ~CursesScreen();
    SCREEN* screen;
  };

  void handleSignals();
  void suspend();
  void resume();

  // The order matters: members are destroyed in reverse.
  FinalPrint finalPrint_;
  TerminalSignals signals_;
  EmergencyRestore emergency_;
  CursesScreen curses_;
  TerminalPainter painter_;
  std::optional<Screen> final_;
};

}  // namespace zovida
