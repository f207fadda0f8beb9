// EmergencyRestore: the terminal put back from a signal handler, when the run cannot end in
// order (it is stuck past the grace time of EndingSignals, or it crashed): the terminal modes of
// before, the attributes, the cursor and the shell's screen, and then the screen painted last,
// printed on the normal screen as an orderly ending prints the final one. Everything is prepared
// beforehand, so the restore only writes bytes and sets modes, which is async-signal-safe.
#pragma once

#include <string_view>

namespace zovida {

class EmergencyRestore {
 public:
  // Saves the terminal's modes: construct before ncurses changes them.
  EmergencyRestore();
  ~EmergencyRestore() { disarm(); }
  EmergencyRestore(const EmergencyRestore&) = delete;
  EmergencyRestore& operator=(const EmergencyRestore&) = delete;

  // Once ncurses drives the terminal: takes the sequences that undo its screen from terminfo and
  // makes this the restore function of EndingSignals.
  void arm();
  // The orderly ending has begun: it restores the terminal itself.
  void disarm();

  // The screen as the final-screen text (terminal/final_screen.h), each time it is painted.
  static void publishScreen(std::string_view text);

 private:
  static void restore();
};

}  // namespace zovida
