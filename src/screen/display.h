// Display: what a front end is told about the screen model. The model is the truth; a display
// only shows it, at moments of its choosing between these calls.
#pragma once

#include "screen/screen.h"

namespace zovida {

class Display {
 public:
  virtual ~Display() = default;
  // The screen changed (called after console output; may be ignored or throttled).
  virtual void changed(const Screen&) {}
  // The program is about to wait for a key: the screen must be shown as it stands.
  virtual void beforeKeyWait(const Screen& screen) = 0;
  // The run has ended: the final screen.
  virtual void runEnded(const Screen& screen) = 0;
};

}  // namespace zovida
