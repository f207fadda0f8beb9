#include "base/ending_request.h"

#include <csignal>

#include "base/run_ended.h"

namespace zovida {
namespace {

constexpr std::sig_atomic_t kBreak = -1;

// 0 when none waits, kBreak, or the signal's number.
volatile std::sig_atomic_t g_request = 0;
volatile std::sig_atomic_t g_endingBegun = 0;

void request(std::sig_atomic_t what) {
  if (g_request == 0) g_request = what;
}

}  // namespace

void requestBreak() { request(kBreak); }
void requestSignalEnding(int signal) { request(signal); }

bool endingRequested() { return g_request != 0; }
int requestedSignal() { return g_request > 0 ? g_request : 0; }

void honourEndingRequest() {
  const std::sig_atomic_t what = g_request;
  if (what == 0) return;
  beginEnding();
  if (what == kBreak) throw RunEnded{Ending::kBreak};
  throw RunEnded{Ending::kSignal, {}, what};
}

void beginEnding() { g_endingBegun = 1; }
bool endingBegun() { return g_endingBegun != 0; }

void clearEndingRequest() {
  g_request = 0;
  g_endingBegun = 0;
}

}  // namespace zovida
