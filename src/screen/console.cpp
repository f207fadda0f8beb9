#include "screen/console.h"

#include "base/ending_request.h"
#include "base/run_ended.h"

namespace zovida {


void Console::clear() {
  beforeOutput();
  screen_.clear();
  afterOutput();
}

void Console::moveTo(Cursor position) {
  beforeOutput();
  screen_.moveTo(position);
  afterOutput();
}

void Console::printText(std::string_view bytes) {
  beforeOutput();
  screen_.printText(bytes);
  afterOutput();
}

void Console::printNumber(double value) {
  beforeOutput();
  screen_.printNumber(value);
  afterOutput();
}

void Console::lineEnd() {
  beforeOutput();
  screen_.lineEnd();
  afterOutput();
}

std::optional<Key> Console::waitKey() {
  beforeOutput();
  display_.beforeKeyWait(screen_);
  auto key = keyboard_.wait();
  // A request that came while waiting ends the run now: a keyboard that waits on a person stops
  // waiting when one comes, and with one that does not, the key that arrived is swallowed.
  beforeOutput();
  return key;
}

}  // namespace zovida
