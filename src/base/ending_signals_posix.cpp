#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <iterator>

#include "base/ending_request.h"
#include "base/ending_signals.h"
#include "base/job_control_posix.h"

namespace zovida {
namespace {

constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPIPE};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr long kGraceNanoseconds = 50'000'000;
// An orderly ending gets this much more once the grace time is over: it may be stuck in a write
// to a terminal that is not read, and every ending must reach _exit within 100 ms.
constexpr long kOrderlyNanoseconds = 40'000'000;

// What the handlers reach: a handler can reach nothing else.
static_assert(std::atomic<EndingSignals::Restore>::is_always_lock_free);
std::atomic<EndingSignals::Restore> g_restore{nullptr};
volatile std::sig_atomic_t g_wakeRead = -1;
volatile std::sig_atomic_t g_wakeWrite = -1;
timer_t g_graceTimer;
volatile std::sig_atomic_t g_graceTimerMade = 0;
volatile std::sig_atomic_t g_graceArmed = 0;
volatile std::sig_atomic_t g_orderlyGraceArmed = 0;
volatile std::sig_atomic_t g_terminal = -1;

// The actions of before, by signal number (the grace signal is a real-time one).
struct sigaction g_previous[NSIG];
bool g_installed[NSIG];

int graceSignal() { return SIGRTMIN; }

[[noreturn]] void exitAsRequested() {
  const int signal = requestedSignal();
  _exit(signal == 0 ? 0 : 128 + signal);
}

void armGraceTimer(long nanoseconds) {
  itimerspec grace = {};
  grace.it_value.tv_nsec = nanoseconds;
  timer_settime(g_graceTimer, 0, &grace, nullptr);
}

void onEndingSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGINT) {
    requestBreak();
  } else {
    requestSignalEnding(signal);
  }
  // The orderly ending would restore the terminal and be stopped doing it.
  if (g_restore.load() != nullptr && g_terminal >= 0 && isAnotherJobsTerminal(g_terminal)) {
    exitAsRequested();
  }
  EndingSignals::wake();
  if (g_graceTimerMade && !g_graceArmed) {
    g_graceArmed = 1;
    armGraceTimer(kGraceNanoseconds);
  }
  errno = savedErrno;
}

// The run did not reach a console output or key read in time, or its orderly ending did not
// finish in the time it was given more: end it from here.
void onGraceOver(int) {
  if (endingBegun() && !g_orderlyGraceArmed) {
    g_orderlyGraceArmed = 1;
    armGraceTimer(kOrderlyNanoseconds);
    return;
  }
  if (const EndingSignals::Restore restore = g_restore.load()) restore();
  exitAsRequested();
}

void onCrash(int signal, siginfo_t* info, void*) {
  if (const EndingSignals::Restore restore = g_restore.exchange(nullptr)) restore();
  // Hand over to the handler of before: a fault of the program's own happens again when this
  // returns; a signal sent from outside is sent again, and arrives once this returns.
  sigaction(signal, &g_previous[signal], nullptr);
  if (info->si_code <= 0) raise(signal);
}

// Puts in action for signal, keeping the action of before. A signal ignored at the start stays
// ignored, as nohup and the shell left it, but for the grace signal, which is the program's own.
void install(int signal, const struct sigaction& action) {
  sigaction(signal, nullptr, &g_previous[signal]);
  if (g_previous[signal].sa_handler == SIG_IGN && signal != graceSignal()) return;
  sigaction(signal, &action, nullptr);
  g_installed[signal] = true;
}

struct sigaction actionOf(void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
  sigaddset(&action.sa_mask, graceSignal());
  return action;
}

}  // namespace

EndingSignals::EndingSignals(bool pipeEnds) {
  // Without descriptors to spare there is no wake-up pipe: a wait then ends at the grace time.
  int fds[2] = {-1, -1};
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
  g_wakeRead = fds[0];
  g_wakeWrite = fds[1];
  g_graceArmed = 0;
  g_orderlyGraceArmed = 0;
  unblockEndingSignals();

  sigevent event = {};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = graceSignal();
  install(graceSignal(), actionOf(onGraceOver));
  g_graceTimerMade = timer_create(CLOCK_MONOTONIC, &event, &g_graceTimer) == 0;

  const struct sigaction ending = actionOf(onEndingSignal);
  for (int signal : kEndingSignals) {
    if (signal != SIGPIPE || pipeEnds) install(signal, ending);
  }
  struct sigaction crash = {};
  crash.sa_sigaction = onCrash;
  crash.sa_flags = SA_SIGINFO;
  sigemptyset(&crash.sa_mask);
  for (int signal : kCrashSignals) install(signal, crash);
}

EndingSignals::~EndingSignals() {
  if (g_graceTimerMade) timer_delete(g_graceTimer);
  g_graceTimerMade = 0;
  for (int signal = 1; signal < NSIG; ++signal) {
    if (g_installed[signal]) sigaction(signal, &g_previous[signal], nullptr);
    g_installed[signal] = false;
  }
  const int wakeWrite = g_wakeWrite;
  const int wakeRead = g_wakeRead;
  g_wakeWrite = -1;
  g_wakeRead = -1;
  if (wakeWrite >= 0) ::close(wakeWrite);
  if (wakeRead >= 0) ::close(wakeRead);
}

int EndingSignals::wakeFd() { return g_wakeRead; }

void EndingSignals::wake() {
  const int wakeWrite = g_wakeWrite;
  const char byte = 0;
  if (wakeWrite >= 0 && ::write(wakeWrite, &byte, 1) < 0) {
    // The pipe is full: a wake-up is waiting already.
  }
}

void EndingSignals::drainWake() {
  char buffer[64];
  const int wakeRead = g_wakeRead;
  while (wakeRead >= 0 && ::read(wakeRead, buffer, sizeof buffer) > 0) {
  }
}

void EndingSignals::setRestore(Restore restore, int terminal) {
  g_terminal = restore == nullptr ? -1 : terminal;
  g_restore.store(restore);
}

void EndingSignals::unblockEndingSignals() {
  sigset_t relied;
  sigemptyset(&relied);
  for (int signal : kEndingSignals) sigaddset(&relied, signal);
  sigaddset(&relied, graceSignal());
  sigprocmask(SIG_UNBLOCK, &relied, nullptr);
}

}  // namespace zovida
