#include "screen/session_front_end.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zovida {
namespace {

// What the fake session and the run did, in order; the fake session is made by the front end,
// so it finds its log and whether it can be had here.
std::vector<std::string> calls;
bool unavailable = false;

struct Unavailable : std::runtime_error {
  Unavailable() : std::runtime_error("no screen") {}
};

struct FakeSession {
  FakeSession() {
    if (unavailable) throw Unavailable();
    calls.push_back("screen taken");
  }
  ~FakeSession() { calls.push_back("screen given back"); }
  FakeSession(const FakeSession&) = delete;
  FakeSession& operator=(const FakeSession&) = delete;
  void paint(const Screen&) { calls.push_back("paint"); }
  void finish(const Screen&) { calls.push_back("finish"); }
};

class FakeSessionKeyboard : public Keyboard {
 public:
  explicit FakeSessionKeyboard(FakeSession&) {}
  std::optional<Key> poll() override { return std::nullopt; }
  std::optional<Key> wait() override { return std::nullopt; }
};

struct Failure : std::runtime_error {
  Failure() : std::runtime_error("the run failed") {}
};

// What came of a run: its exit code, "nothing run" or "thrown on".
template <typename KeysFromSession>
std::string outcomeOf(const FrontEndRun& run, KeysFromSession keysFromSession) {
  try {
    // -1: typed keys are never read here.
    const std::optional<int> exitCode =
        runInSession<FakeSession, FakeSessionKeyboard, Unavailable>(run, -1, keysFromSession);
    return exitCode ? std::to_string(*exitCode) : "nothing run";
  } catch (const Failure&) {
    calls.push_back("caught");
    return "thrown on";
  }
}

TEST(SessionFrontEnd, RunsOnTheSessionAndGivesTheScreenBackOnEveryEnding) {
  const struct {
    bool unavailable;
    bool keysFromSession;
    bool runThrows;
    std::string outcome;
    std::vector<std::string> calls;
  } cases[] = {
      {false,
       true,
       false,
       "3",
       {"screen taken", "session keys", "paint", "finish", "screen given back"}},
      {false,
       false,
       false,
       "3",
       {"screen taken", "typed keys", "paint", "finish", "screen given back"}},
      {false, true, true, "thrown on",
       {"screen taken", "session keys", "screen given back", "caught"}},
      {true, true, false, "nothing run", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.calls));
    calls.clear();
    unavailable = c.unavailable;
    const FrontEndRun run = [&c](Keyboard& keyboard, Display& display) {
      calls.push_back(dynamic_cast<StreamKeyboard*>(&keyboard) ? "typed keys" : "session keys");
      if (c.runThrows) throw Failure();
      const Screen screen;
      display.beforeKeyWait(screen);
      display.runEnded(screen);
      return 3;
    };
    EXPECT_EQ(outcomeOf(run, [&c](const FakeSession&) { return c.keysFromSession; }), c.outcome);
    EXPECT_EQ(calls, c.calls);
  }
  unavailable = false;
}

}  // namespace
}  // namespace zovida
