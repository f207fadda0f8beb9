// EmergencyRestore: the terminal put back from a signal handler, when the run cannot end in
// order (it is stuck past the grace time of EndingSignals, or it crashed): the terminal modes of
// before, the attributes, the cursor and the shell's screen, and then the screen model printed on
// the normal screen as an orderly ending prints the final screen. Everything but the model is
// prepared beforehand, and the model is read without allocating, so the restore only writes
// bytes and sets modes, which is async-signal-safe. A model caught in the middle of a change is
// shown as it stands; every byte still shows as a glyph. The restore never blocks on the
// terminal: it writes what the terminal takes within 25 ms and gives up on the rest, and it
// leaves alone a terminal whose foreground is another job.
#pragma once

#include "screen/screen.h"

namespace zovida {

class EmergencyRestore {
 public:
  // Saves the terminal's modes: construct before ncurses changes them.
  EmergencyRestore();
  ~EmergencyRestore();
  EmergencyRestore(const EmergencyRestore&) = delete;
  EmergencyRestore& operator=(const EmergencyRestore&) = delete;

  // Once ncurses drives the terminal: takes the sequences that undo its screen from terminfo and
  // makes this the restore function of EndingSignals.
  void arm(bool utf8);
  // The orderly ending has begun: it restores the terminal itself.
  void disarm();

  // The screen model of the run, shown by the restore; nullptr once it is gone.
  static void watch(const Screen* screen);

  // Async-signal-safe: the terminal's modes, attributes, cursor and the shell's screen put back,
  // as endwin leaves them, within the same time bound; the suspend made by a handler uses it.
  static void putBack();

 private:
  static void restore();
};

}  // namespace zovida
