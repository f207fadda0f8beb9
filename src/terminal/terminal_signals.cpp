#include "terminal/terminal_signals.h"

#include <atomic>
#include <cerrno>
#include <ctime>

#include "base/ending_signals.h"

namespace zovida {
namespace {

// How long a Ctrl+Z may wait for the session to take it before the handler suspends the run.
constexpr long kLateSuspendNanoseconds = 50'000'000;

// The flags the handlers set: a signal handler can reach nothing else. The suspend is taken by
// the session or by the late handler, never by both: one exchange decides.
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<TerminalSignals::PutBack>::is_always_lock_free);
volatile std::sig_atomic_t g_pending = 0;
std::atomic<int> g_suspend{0};
volatile std::sig_atomic_t g_suspendedLate = 0;
volatile std::sig_atomic_t g_resume = 0;
volatile std::sig_atomic_t g_resize = 0;
volatile std::sig_atomic_t g_inputArrived = 1;  // keys typed before the start sent no SIGIO
volatile std::sig_atomic_t g_inputAlwaysArrived = 0;
std::atomic<TerminalSignals::PutBack> g_putBack{nullptr};
timer_t g_lateTimer;
volatile std::sig_atomic_t g_lateTimerMade = 0;

int lateSuspendSignal() { return SIGRTMIN + 1; }

void armLateSuspend() {
  if (g_lateTimerMade == 0) return;
  itimerspec late = {};
  late.it_value.tv_nsec = kLateSuspendNanoseconds;
  timer_settime(g_lateTimer, 0, &late, nullptr);
}

// Stops the process as SIGTSTP's default action would, here even from a handler that blocks it;
// returns once the process is continued.
void stopAsByDefault() {
  struct sigaction ours;
  struct sigaction byDefault = {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t suspend;
  sigset_t before;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &suspend, &before);
  ::raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

// The session did not take a Ctrl+Z in time: suspend from here.
void onLateSuspend(int) {
  const int savedErrno = errno;
  if (g_suspend.exchange(0) != 0) {
    if (const TerminalSignals::PutBack putBack = g_putBack.load()) putBack();
    stopAsByDefault();
    g_suspendedLate = 1;
    g_resume = 1;
    g_pending = 1;
    EndingSignals::wake();
  }
  errno = savedErrno;
}

void onSignal(int signal) {
  const int savedErrno = errno;
  switch (signal) {
    case SIGIO:
      g_inputArrived = 1;
      errno = savedErrno;
      return;
    case SIGTSTP:
      g_suspend = 1;
      armLateSuspend();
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

struct sigaction actionOf(void (*handler)(int), const sigset_t& mask) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  action.sa_mask = mask;
  return action;
}

bool take(volatile std::sig_atomic_t& flag) {
  if (flag == 0) return false;
  flag = 0;
  return true;
}

}  // namespace

TerminalSignals::TerminalSignals() {
  static_assert(kSignals[0] == SIGTSTP);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous_[i]);
  }
  sigaction(lateSuspendSignal(), nullptr, &previousLate_);
  g_inputArrived = 1;
  g_inputAlwaysArrived = 0;
  g_suspend = 0;
  g_suspendedLate = 0;
  // Ours before ncurses starts: it takes SIGTSTP only from the default, and then ignores it
  // during every update, so that Ctrl+Z during a write the terminal does not take was lost.
  if (previous_[0].sa_handler != SIG_IGN) {
    sigset_t none;
    sigemptyset(&none);
    const struct sigaction early = actionOf(onSignal, none);
    sigaction(SIGTSTP, &early, nullptr);
    installed_[0] = true;
  }
}

void TerminalSignals::install(PutBack putBack) {
  g_putBack.store(putBack);
  sigset_t relied;
  sigemptyset(&relied);
  for (int signal : kSignals) sigaddset(&relied, signal);
  sigaddset(&relied, lateSuspendSignal());
  const struct sigaction action = actionOf(onSignal, relied);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    // A parent that ignored SIGTSTP wants no stop: it stays ignored.
    if (kSignals[i] == SIGTSTP && previous_[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], &action, nullptr);
    installed_[i] = true;
  }
  const struct sigaction late = actionOf(onLateSuspend, relied);
  sigaction(lateSuspendSignal(), &late, nullptr);
  sigevent event = {};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = lateSuspendSignal();
  g_lateTimerMade = timer_create(CLOCK_MONOTONIC, &event, &g_lateTimer) == 0;
  // A parent may have left them blocked: Ctrl+Z, a resize or a key would then go unseen.
  sigprocmask(SIG_UNBLOCK, &relied, nullptr);
}

TerminalSignals::~TerminalSignals() {
  if (g_lateTimerMade) timer_delete(g_lateTimer);
  g_lateTimerMade = 0;
  g_putBack.store(nullptr);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
  }
  sigaction(lateSuspendSignal(), &previousLate_, nullptr);
}

bool TerminalSignals::anyPending() { return g_pending != 0; }
void TerminalSignals::clearPending() { g_pending = 0; }

bool TerminalSignals::takeSuspend() { return g_suspend.exchange(0) != 0; }
bool TerminalSignals::takeResume() { return take(g_resume); }
bool TerminalSignals::takeResize() { return take(g_resize); }
bool TerminalSignals::takeLateSuspended() { return take(g_suspendedLate); }

bool TerminalSignals::inputArrived() { return g_inputArrived != 0; }
void TerminalSignals::clearInputArrived() { g_inputArrived = g_inputAlwaysArrived; }
void TerminalSignals::setInputAlwaysArrived() {
  g_inputAlwaysArrived = 1;
  g_inputArrived = 1;
}

void TerminalSignals::stopProcess() const {
  stopAsByDefault();
  g_resume = 0;  // this continuation is handled by the caller
}

}  // namespace zovida
