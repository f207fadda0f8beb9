// ConsoleDisplay: shows the screen model in the console. changed() is called after every
// console output, so it does almost nothing: a counter, the clock only every few calls, and a
// paint at most about 30 times a second. Before a key wait and at the end the screen is painted
// as it stands.
#pragma once

#include "base/pacer.h"
#include "screen/display.h"
#include "winconsole/console_session.h"

namespace zovida {

class ConsoleDisplay : public Display {
 public:
  explicit ConsoleDisplay(ConsoleSession& session) : session_(session) {}

  void changed(const Screen& screen) override {
    if (pacer_.due()) session_.paint(screen);
  }
  void beforeKeyWait(const Screen& screen) override {
    session_.paint(screen);
    pacer_.restart();
  }
  void runEnded(const Screen& screen) override { session_.finish(screen); }

 private:
  static constexpr auto kPaintInterval = std::chrono::milliseconds(33);
  static constexpr int kChangesPerClockRead = 16;

  ConsoleSession& session_;
  Pacer pacer_{kPaintInterval, kChangesPerClockRead};
};

}  // namespace zovida
