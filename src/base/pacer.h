// Pacer: tells a frequent caller when an interval has passed, cheaply. It reads the clock only
// every so many calls, and sets how many from the calls' own speed, so that reads come about
// a 32nd of the interval apart: a fast caller pays a counter increment for nearly every call
// whatever a clock read costs (under wine one costs more than a control-file line), and a slow
// one still hears of the interval within a call or so of its end. The first call is due.
// Clock is a std::chrono clock (a test's may be a fake).
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace zovida {

template <typename Clock>
class BasicPacer {
 public:
  explicit BasicPacer(typename Clock::duration interval)
      : interval_(interval), readSpacing_(interval / kReadsPerInterval) {}

  // Returns true iff this is the first call or at least the interval has passed since the last
  // true or restart().
  bool due() {
    if (++calls_ < callsPerClockRead_) return false;
    const typename Clock::time_point now = Clock::now();
    adaptTo(now - lastRead_);
    lastRead_ = now;
    if (now < next_) return false;
    next_ = now + interval_;
    return true;
  }
  // The action was just done for another reason: start the interval again.
  void restart() {
    const typename Clock::time_point now = Clock::now();
    next_ = now + interval_;
    lastRead_ = now;
    calls_ = 0;
  }

 private:
  static constexpr int kReadsPerInterval = 32;
  // Bounds the calls between reads, and so how late a caller that suddenly slows down hears of
  // the interval.
  static constexpr std::int64_t kMaxCallsPerClockRead = 256;

  // The calls since the last read took sinceLastRead: as many as would take readSpacing_ pass
  // before the next read.
  void adaptTo(typename Clock::duration sinceLastRead) {
    const std::int64_t ticks = std::max<std::int64_t>(sinceLastRead.count(), 1);
    const std::int64_t fitting = calls_ * static_cast<std::int64_t>(readSpacing_.count()) / ticks;
    callsPerClockRead_ = std::clamp<std::int64_t>(fitting, 1, kMaxCallsPerClockRead);
    calls_ = 0;
  }

  typename Clock::duration interval_;
  typename Clock::duration readSpacing_;
  std::int64_t calls_ = 0;
  std::int64_t callsPerClockRead_ = 1;  // the first call reads the clock
  typename Clock::time_point lastRead_{};
  typename Clock::time_point next_{};  // the first call is due
};

using Pacer = BasicPacer<std::chrono::steady_clock>;

}  // namespace zovida
