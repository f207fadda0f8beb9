// PacedDisplay: shows the screen model through a full-screen session, the terminal's or the
// console's. changed() is called after every console output, so it does almost nothing: what
// the session must hear of every change (a flag read for signals), a counter, the clock about
// once a millisecond (Pacer), and a paint at most about 30 times a second. Before a key wait and at
// the end the screen is painted as it stands, and so it is before input from elsewhere (keys from a
// pipe) is waited for.
#pragma once

#include <chrono>

#include "base/pacer.h"
#include "screen/display.h"
#include "screen/screen.h"

namespace zovida {

// A session: paint() shows a screen, finish() takes the final one. One that has them is also
// told of the screen model before it first changes (watch()), and asked to act on its signals
// before each change and paint (serviceSignals()).
template <typename Session>
concept PaintedSession = requires(Session session, const Screen& screen) {
  session.paint(screen);
  session.finish(screen);
};

template <PaintedSession Session>
class PacedDisplay : public Display {
 public:
  explicit PacedDisplay(Session& session) : session_(session) {}

  void changed(const Screen& screen) override {
    if (latest_ != &screen) {
      latest_ = &screen;
      if constexpr (requires { session_.watch(screen); }) session_.watch(screen);
    }
    serviceSignals();
    if (pacer_.due()) session_.paint(screen);
  }
  void beforeKeyWait(const Screen& screen) override {
    serviceSignals();
    session_.paint(screen);
    pacer_.restart();
  }
  void runEnded(const Screen& screen) override { session_.finish(screen); }
  // Input other than the session's is about to be waited for, or a signal woke the wait.
  void beforeInputWait() {
    serviceSignals();
    if (latest_ != nullptr) session_.paint(*latest_);
    pacer_.restart();
  }

 private:
  void serviceSignals() {
    if constexpr (requires { session_.serviceSignals(); }) session_.serviceSignals();
  }

  static constexpr auto kPaintInterval = std::chrono::milliseconds(33);

  Session& session_;
  const Screen* latest_ = nullptr;
  Pacer pacer_{kPaintInterval};
};

}  // namespace zovida
