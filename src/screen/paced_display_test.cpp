#include "screen/paced_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zovida {
namespace {

// A session that notes every call, with the optional hooks or without them.
struct PaintLog {
  std::vector<std::string> calls;
};
struct PlainSession {
  PaintLog& log;
  void paint(const Screen&) { log.calls.push_back("paint"); }
  void finish(const Screen&) { log.calls.push_back("finish"); }
};
struct WatchingSession : PlainSession {
  void watch(const Screen&) { log.calls.push_back("watch"); }
  void serviceSignals() { log.calls.push_back("signals"); }
};

// Drives a display through a run: two changes in quick succession, a key wait, a wait for input
// from elsewhere, and the end.
template <typename Session>
std::vector<std::string> callsOfARun() {
  PaintLog log;
  Session session{{log}};
  PacedDisplay display(session);
  const Screen screen;
  display.changed(screen);
  display.changed(screen);
  display.beforeKeyWait(screen);
  display.beforeInputWait();
  display.runEnded(screen);
  return log.calls;
}

// The first change is painted at once, one right after it waits for the interval; a key wait,
// an input wait and the end show the screen as it stands.
TEST(PacedDisplay, PaintsTheFirstChangeThenAtItsPace) {
  EXPECT_EQ(callsOfARun<PlainSession>(),
            (std::vector<std::string>{"paint", "paint", "paint", "finish"}));
}

// A session with signals hears of each change and paint first; the screen is watched once.
TEST(PacedDisplay, ASessionWithSignalsIsAskedFirstEachTime) {
  EXPECT_EQ(callsOfARun<WatchingSession>(),
            (std::vector<std::string>{"watch", "signals", "paint", "signals", "signals", "paint",
                                      "signals", "paint", "finish"}));
}

}  // namespace
}  // namespace zovida
