// EndingSignals: while alive, every signal whose default would end the process ends the run
// instead, in order: SIGINT requests a break, SIGHUP, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
// SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ (and SIGPIPE when asked) request a signal ending
// (base/ending_request.h), and a wait for input can wait on wakeFd() as well, which turns
// readable then. A signal that was ignored when the program started stays ignored (nohup).
//
// The run honours a request at its next console output or key read, which in practice is at
// once. When it has not begun to end 50 ms after the first request (a long directory search,
// a very long line), the emergency ending runs from the signal handler: the restore function
// the front end set, then _exit with the exit code the run would have had (0 for a break,
// 128 + the signal's number otherwise). An orderly ending under way then gets 40 ms more (it
// may be stuck writing to a terminal that is not read) before _exit cuts it short, so every
// ending reaches _exit within 100 ms of the request. While the restore's terminal has another
// job in its foreground, a request ends the process at once without touching the terminal,
// as any touch of it could stop the process.
//
// The ending signals and the grace signal are unblocked, whatever mask the parent left.
//
// A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) runs the restore function too, then the
// handler that was there before, so the process still ends with the signal.
//
// The destructor puts back the handlers of before.
#pragma once

namespace zovida {

class EndingSignals {
 public:
  // Puts the terminal back using async-signal-safe calls only.
  using Restore = void (*)();

  explicit EndingSignals(bool pipeEnds);
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // The read end of the wake-up pipe (non-blocking), or -1 when none is installed or no
  // descriptor was free for it: readable once a request has come.
  static int wakeFd();
  // Async-signal-safe: makes wakeFd() readable, for other handlers that must end a wait.
  static void wake();
  // Empties the wake-up pipe.
  static void drainWake();

  // Sets the restore function of the emergency ending and of a crash, and the terminal it puts
  // back (-1 for none); nullptr for none.
  static void setRestore(Restore restore, int terminal = -1);

  // Unblocks the ending signals and the grace signal.
  static void unblockEndingSignals();
};

}  // namespace zovida
