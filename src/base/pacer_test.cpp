#include "base/pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace zovida {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A clock that moves only when told, counting its reads.
struct FakeClock {
  using duration = nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<FakeClock>;
  static time_point now() {
    ++reads;
    return current;
  }
  static inline time_point current{};
  static inline std::int64_t reads = 0;
};

constexpr milliseconds kInterval(33);

struct Calls {
  std::vector<FakeClock::time_point> dues;  // the times of the calls that were due
  std::int64_t calls = 0;
  std::int64_t reads = 0;
};

// Calls due() once every spacing, for each of the phases' call counts and spacings in turn.
struct Phase {
  std::int64_t calls;
  nanoseconds spacing;
};
Calls callInPhases(BasicPacer<FakeClock>& pacer, const std::vector<Phase>& phases) {
  Calls result;
  FakeClock::reads = 0;
  for (const Phase& phase : phases) {
    for (std::int64_t i = 0; i < phase.calls; ++i) {
      FakeClock::current += phase.spacing;
      if (pacer.due()) result.dues.push_back(FakeClock::current);
      ++result.calls;
    }
  }
  result.reads = FakeClock::reads;
  return result;
}

// Callers of every speed: the first call is due, then one at least an interval after the last
// due and soon after the interval has passed (within about a 32nd of it, or the call after);
// a fast caller reads the clock for a small share of its calls.
TEST(Pacer, TellsCallersOfEverySpeedOfEachIntervalSoonAfterItEnds) {
  struct Case {
    nanoseconds spacing;
    double mostReadsPerCall;
  };
  for (const Case& test :
       {Case{nanoseconds(60), 0.01}, Case{microseconds(5), 0.01}, Case{microseconds(200), 0.25},
        Case{milliseconds(2), 1.0}, Case{milliseconds(50), 1.0}}) {
    SCOPED_TRACE(test.spacing.count());
    FakeClock::current = FakeClock::time_point(std::chrono::hours(1));
    BasicPacer<FakeClock> pacer(kInterval);
    const std::int64_t calls = std::chrono::seconds(2) / test.spacing;
    const Calls result = callInPhases(pacer, {{calls, test.spacing}});
    ASSERT_FALSE(result.dues.empty());
    EXPECT_EQ(result.dues.front(), FakeClock::time_point(std::chrono::hours(1)) + test.spacing);
    for (std::size_t i = 1; i < result.dues.size(); ++i) {
      const nanoseconds apart = result.dues[i] - result.dues[i - 1];
      EXPECT_GE(apart, kInterval);
      EXPECT_LE(apart, std::max<nanoseconds>(kInterval + kInterval / 16, test.spacing));
    }
    EXPECT_LE(static_cast<double>(result.reads),
              test.mostReadsPerCall * static_cast<double>(result.calls));
  }
}

// A caller that suddenly slows down hears of the interval late by a bounded number of its
// slow calls only once, then on time again.
TEST(Pacer, ACallerThatSlowsDownIsSoonToldOnTimeAgain) {
  FakeClock::current = FakeClock::time_point(std::chrono::hours(1));
  BasicPacer<FakeClock> pacer(kInterval);
  const Calls result =
      callInPhases(pacer, {{1'000'000, nanoseconds(60)}, {20'000, microseconds(100)}});
  const FakeClock::time_point slowedDown =
      FakeClock::time_point(std::chrono::hours(1)) + 1'000'000 * nanoseconds(60);
  std::size_t first = 0;
  while (result.dues[first] <= slowedDown) ++first;
  EXPECT_LE(result.dues[first] - result.dues[first - 1], 2 * kInterval);
  for (std::size_t i = first + 1; i < result.dues.size(); ++i) {
    EXPECT_LE(result.dues[i] - result.dues[i - 1], kInterval + kInterval / 16);
  }
}

TEST(Pacer, RestartStartsTheIntervalAgain) {
  FakeClock::current = FakeClock::time_point(std::chrono::hours(1));
  BasicPacer<FakeClock> pacer(kInterval);
  EXPECT_TRUE(pacer.due());
  FakeClock::current += milliseconds(30);
  pacer.restart();
  const Calls result = callInPhases(pacer, {{40, milliseconds(1)}});
  ASSERT_EQ(result.dues.size(), 1u);
  EXPECT_EQ(result.dues[0], FakeClock::time_point(std::chrono::hours(1)) + milliseconds(63));
}

}  // namespace
}  // namespace zovida
