// TerminalSignals: the signal handlers of a terminal session. Ctrl+C (SIGINT) requests a break;
// SIGTERM, SIGHUP and SIGQUIT ask to end the run; Ctrl+Z (SIGTSTP) asks to suspend; SIGCONT and
// SIGWINCH ask for a redraw. Handlers only set flags and write one byte to a wake-up pipe, so a
// wait on the keyboard can also wait on that pipe and never miss a signal. The session acts on
// the flags between outputs and while waiting. Construct before ncurses is initialised, so that
// the handlers of before are saved, and install() after it (ncurses puts in handlers of its own,
// whose input flushing on resume would lose typed-ahead keys); the destructor puts back the
// handlers of before.
#pragma once

#include <csignal>
#include <iterator>

namespace zovida {

class TerminalSignals {
 public:
  TerminalSignals();
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  void install();

  // True iff a handler ran since clearPending(): one cheap read for the common case. Clear it
  // before taking the events, so that a signal arriving meanwhile is seen next time.
  static bool anyPending();
  static void clearPending();
  // Each returns its event once and clears it. takeEndSignal returns the signal number or 0.
  static int takeEndSignal();
  static bool takeSuspend();
  static bool takeResume();
  static bool takeResize();

  // The read end of the wake-up pipe; readable after any of our signals.
  int wakeFd() const { return wakeRead_; }
  void drainWake() const;

  // Stops the process as the default action of SIGTSTP would; returns once it is continued.
  void stopProcess() const;

 private:
  static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};
  struct sigaction previous_[std::size(kSignals)];
  int wakeRead_ = -1;
};

}  // namespace zovida
