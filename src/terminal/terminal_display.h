// TerminalDisplay: shows the screen model on the terminal. changed() is called after every
// console output, so it does almost nothing: a flag read for signals and a counter, the clock
// only every few calls, and a paint at most about 30 times a second. Before a key wait and at
// the end the screen is painted as it stands, and so it is before input from elsewhere (keys
// from a pipe) is waited for.
#pragma once

#include "screen/display.h"
#include "base/pacer.h"
#include "terminal/terminal_session.h"

namespace zovida {

class TerminalDisplay : public Display {
 public:
  explicit TerminalDisplay(TerminalSession& session) : session_(session) {}

  void changed(const Screen& screen) override {
    if (latest_ != &screen) {
      latest_ = &screen;
      session_.watch(screen);
    }
    session_.serviceSignals();
    if (pacer_.due()) session_.paint(screen);
  }
  void beforeKeyWait(const Screen& screen) override {
    session_.serviceSignals();
    session_.paint(screen);
    pacer_.restart();
  }
  void runEnded(const Screen& screen) override { session_.finish(screen); }
  // Input other than the terminal's is about to be waited for, or a signal woke the wait.
  void beforeInputWait() {
    session_.serviceSignals();
    if (latest_ != nullptr) session_.paint(*latest_);
    pacer_.restart();
  }

 private:
  static constexpr auto kPaintInterval = std::chrono::milliseconds(33);
  static constexpr int kChangesPerClockRead = 16;

  TerminalSession& session_;
  const Screen* latest_ = nullptr;
  Pacer pacer_{kPaintInterval, kChangesPerClockRead};
};

}  // namespace zovida
