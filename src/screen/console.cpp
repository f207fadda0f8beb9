#include "screen/console.h"

#include "base/break_flag.h"
#include "base/run_ended.h"

namespace zovida {

void Console::endByBreak() { throw RunEnded{Ending::kBreak}; }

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

std::optional<Key> Console::pollKey() {
  beforeOutput();
  auto key = keyboard_.poll();
  beforeOutput();
  return key;
}

std::optional<Key> Console::waitKey() {
  beforeOutput();
  display_.beforeKeyWait(screen_);
  auto key = keyboard_.wait();
  // A break pressed while waiting takes effect with the next key, which it then swallows.
  beforeOutput();
  return key;
}

}  // namespace zovida
