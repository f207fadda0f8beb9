#include "terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/break_flag.h"

namespace zovida {
namespace {

// The flags the handlers set. The one place with process-wide state: a signal handler can
// reach nothing else.
volatile std::sig_atomic_t g_pending = 0;
volatile std::sig_atomic_t g_endSignal = 0;
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_resume = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_wakeWrite = -1;

void onSignal(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGINT:
      requestBreak();
      break;
    case SIGTSTP:
      g_suspend = 1;
      break;
    case SIGCONT:
      g_resume = 1;
      break;
    case SIGWINCH:
      g_resize = 1;
      break;
    default:
      g_endSignal = signal;
      break;
  }
  g_pending = 1;
  const char byte = 0;
  const int wakeWrite = g_wakeWrite;
  if (wakeWrite >= 0 && ::write(wakeWrite, &byte, 1) < 0) {
    // The pipe is full: a wake-up is waiting already.
  }
  errno = savedErrno;
}

bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  wakeRead_ = fds[0];
  g_wakeWrite = fds[1];
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
  }
}

void TerminalSignals::install() {
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previous_[i], nullptr);
  }
  const int wakeWrite = g_wakeWrite;
  g_wakeWrite = -1;
  ::close(wakeWrite);
  ::close(wakeRead_);
}

bool TerminalSignals::anyPending() { return g_pending != 0; }
void TerminalSignals::clearPending() { g_pending = 0; }

int TerminalSignals::takeEndSignal() {
  const int signal = g_endSignal;
  g_endSignal = 0;
  return signal;
}

bool TerminalSignals::takeSuspend() { return take(g_suspend); }
bool TerminalSignals::takeResume() { return take(g_resume); }
bool TerminalSignals::takeResize() { return take(g_resize); }

void TerminalSignals::drainWake() const {
  char buffer[64];
  while (::read(wakeRead_, buffer, sizeof buffer) > 0) {
  }
}

void TerminalSignals::stopProcess() const {
  struct sigaction ours;
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &ours);
  ::raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  g_resume = 0;  // this continuation is handled by the caller
}

}  // namespace zovida
