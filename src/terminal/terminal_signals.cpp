#include "terminal/terminal_signals.h"

#include <cerrno>

#include "base/ending_signals.h"

namespace zovida {
namespace {

// The flags the handlers set: a signal handler can reach nothing else.
volatile std::sig_atomic_t g_pending = 0;
volatile std::sig_atomic_t g_suspend = 0;
volatile std::sig_atomic_t g_resume = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_inputArrived = 1;  // keys typed before the start sent no SIGIO
volatile std::sig_atomic_t g_inputAlwaysArrived = 0;

void onSignal(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGIO:
      g_inputArrived = 1;
      errno = savedErrno;
      return;
    case SIGTSTP:
      g_suspend = 1;
      break;
    case SIGCONT:
      g_resume = 1;
      break;
    default:
      g_resize = 1;
      break;
  }
  g_pending = 1;
  EndingSignals::wake();
  errno = savedErrno;
}

bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
  }
  g_inputArrived = 1;
  g_inputAlwaysArrived = 0;
}

void TerminalSignals::install() {
  struct sigaction action = {};
  action.sa_handler = onSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
  // A parent may have left them blocked: Ctrl+Z, a resize or a key would then go unseen.
  sigprocmask(SIG_UNBLOCK, &action.sa_mask, nullptr);
}

TerminalSignals::~TerminalSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previous_[i], nullptr);
  }
}

bool TerminalSignals::anyPending() { return g_pending != 0; }
void TerminalSignals::clearPending() { g_pending = 0; }

bool TerminalSignals::takeSuspend() { return take(g_suspend); }
bool TerminalSignals::takeResume() { return take(g_resume); }
bool TerminalSignals::takeResize() { return take(g_resize); }

bool TerminalSignals::inputArrived() { return g_inputArrived != 0; }
void TerminalSignals::clearInputArrived() { g_inputArrived = g_inputAlwaysArrived; }
void TerminalSignals::setInputAlwaysArrived() {
  g_inputAlwaysArrived = 1;
  g_inputArrived = 1;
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
