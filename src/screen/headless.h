// Headless mode: the run on the screen model with no terminal. Keys come from standard input
// (each byte a key, all waiting from the start). A snapshot of the screen is taken each time the
// program waits for a key (the prompt has just been printed) and when the run ends: 25 lines of
// UTF-8 glyphs with trailing blanks removed, snapshots separated by a line holding only a form
// feed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.h"
#include "screen/display.h"
#include "screen/screen.h"

namespace zovida {

// Returns the 25 rows of screen as UTF-8 glyphs, trailing blanks removed, each ended by "\n".
std::string snapshotText(const Screen& screen);

// The room writeSnapshot needs: the glyphs of every cell and each row's "\n".
inline constexpr std::size_t kSnapshotRoom = kScreenRows * (utf8Room(kScreenColumns) + 1);
// Writes the text of snapshotText(screen) at target (kSnapshotRoom bytes); returns its end.
char* writeSnapshot(const Screen& screen, char* target);

// Writes each snapshot to output as it is taken, or, without an output, collects them.
class SnapshotDisplay : public Display {
 public:
  explicit SnapshotDisplay(std::FILE* output = nullptr)
      : output_(output), buffer_(output != nullptr ? kSeparator.size() + kSnapshotRoom : 0) {}
  void beforeKeyWait(const Screen& screen) override { take(screen); }
  void runEnded(const Screen& screen) override { take(screen); }
  const std::vector<std::string>& snapshots() const { return snapshots_; }

 private:
  void take(const Screen& screen);
  std::FILE* output_;
  std::size_t taken_ = 0;
  static constexpr std::string_view kSeparator = "\f\n";
  std::vector<char> buffer_;  // the separator and the snapshot being written
  std::vector<std::string> snapshots_;
};

}  // namespace zovida
