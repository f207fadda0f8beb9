#include "base/ending_request.h"

#include <csignal>

#include "base/run_ended.h"

namespace zovida {
namespace {

constexpr std::sig_atomic_t kBreak = -1;

volatile std::sig_atomic_t g_endingBegun = 0;

void request(std::sig_atomic_t what) {
  if (internal::endingRequest == 0) internal::endingRequest = what;
}

}  // namespace

// 0 when none waits, kBreak, or the signal's number.
volatile std::sig_atomic_t internal::endingRequest = 0;

void requestBreak() { request(kBreak); }
void requestSignalEnding(int signal) { request(signal); }

int requestedSignal() { return internal::endingRequest > 0 ? internal::endingRequest : 0; }

void honourEndingRequest() {
  const std::sig_atomic_t what = internal::endingRequest;
  if (what == 0) return;
  beginEnding();
  if (what == kBreak) throw RunEnded{Ending::kBreak};
  throw RunEnded{Ending::kSignal, {}, what};
}

void beginEnding() { g_endingBegun = 1; }
bool endingBegun() { return g_endingBegun != 0; }

void clearEndingRequest() {
  internal::endingRequest = 0;
  g_endingBegun = 0;
}

}  // namespace zovida
