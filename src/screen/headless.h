// Headless mode: the run on the screen model with no terminal. Keys come from standard input
// (each byte a key, all waiting from the start). A snapshot of the screen is taken each time the
// program waits for a key (the prompt has just been printed) and when the run ends: 25 lines of
// UTF-8 glyphs with trailing blanks removed, snapshots separated by a line holding only a form
// feed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "screen/display.h"
#include "screen/screen.h"

namespace zovida {

// Returns the 25 rows of screen as UTF-8 glyphs, trailing blanks removed, each ended by "\n".
std::string snapshotText(const Screen& screen);

// Writes each snapshot to output as it is taken, or, without an output, collects them.
class SnapshotDisplay : public Display {
 public:
  explicit SnapshotDisplay(std::FILE* output = nullptr) : output_(output) {}
  void beforeKeyWait(const Screen& screen) override { take(screen); }
  void runEnded(const Screen& screen) override { take(screen); }
  const std::vector<std::string>& snapshots() const { return snapshots_; }

 private:
  void take(const Screen& screen);
  std::FILE* output_;
  std::size_t taken_ = 0;
  std::vector<std::string> snapshots_;
};

}  // namespace zovida
