// Pacer: tells a frequent caller when an interval has passed, cheaply. It reads the steady clock
// only every few calls, so a call costs a counter increment most of the time. The first call is
// due.
#pragma once

#include <chrono>

namespace zovida {

class Pacer {
 public:
  using Clock = std::chrono::steady_clock;
  Pacer(Clock::duration interval, int callsPerClockRead)
      : interval_(interval), callsPerClockRead_(callsPerClockRead) {
    makeDue();
  }

  // Returns true iff the next call is due or at least the interval has passed since the last
  // true.
  bool due() {
    if (++calls_ < callsPerClockRead_) return false;
    calls_ = 0;
    const Clock::time_point now = Clock::now();
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
  }
  // The action was just done for another reason: start the interval again.
  void restart() { next_ = Clock::now() + interval_; }
  // The next call is due.
  void makeDue() {
    calls_ = callsPerClockRead_ - 1;
    next_ = Clock::time_point();
  }

 private:
  Clock::duration interval_;
  int callsPerClockRead_;
  int calls_ = 0;
  Clock::time_point next_{};
};

}  // namespace zovida
