// TerminalSignals: the signal handlers that only a terminal session has. Ctrl+Z (SIGTSTP) asks
// to suspend; SIGCONT and SIGWINCH ask for a redraw; SIGIO tells that input has arrived on the
// terminal. The handlers only set flags, and all but SIGIO's wake a wait on the keyboard
// (EndingSignals::wakeFd). The session acts on the flags between outputs and while waiting.
// Construct before ncurses is initialised, so that the handlers of before are saved and SIGTSTP
// is already ours when ncurses starts (it would put in a handler of its own, and ignore the
// signal during each screen update), and install() after it (ncurses puts in handlers of its
// own for the others, and its input flushing on resume would lose typed-ahead keys), which also
// unblocks the four signals; the destructor puts back the handlers of before. A SIGTSTP ignored
// at the start stays ignored.
//
// A suspend not taken 50 ms after Ctrl+Z (a very long line, a long search, a write to a terminal
// that is not read) is made by the handler: it puts the terminal back with the function install()
// was given (async-signal-safe, bounded in time), stops the process, and once it is continued
// asks the session to take the terminal again and redraw (takeLateSuspended, then a resume).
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

  // Puts the terminal back from a signal handler, as endwin would.
  using PutBack = void (*)();
  void install(PutBack putBack);

  // True iff a suspend, resume or resize came since clearPending(): one cheap read for the common
  // case. Clear it before taking the events, so that a signal arriving meanwhile is seen next
  // time.
  static bool anyPending();
  static void clearPending();
  // Each returns its event once and clears it.
  static bool takeSuspend();
  static bool takeResume();
  static bool takeResize();
  // True once after the handler suspended the run itself: ncurses still takes the terminal for
  // its own, so the session ends its mode (endwin) before it resumes.
  static bool takeLateSuspended();

  // True iff input may have arrived on the terminal since clearInputArrived(). Clear it before
  // reading, so that input arriving meanwhile sets it again.
  static bool inputArrived();
  static void clearInputArrived();
  // Input can arrive without a SIGIO (the terminal cannot send one): every look reads.
  static void setInputAlwaysArrived();

  // Stops the process as the default action of SIGTSTP would; returns once it is continued.
  void stopProcess() const;

 private:
  static constexpr int kSignals[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGIO};
  struct sigaction previous_[std::size(kSignals)];
  struct sigaction previousLate_;
  bool installed_[std::size(kSignals)] = {};
};

}  // namespace zovida
