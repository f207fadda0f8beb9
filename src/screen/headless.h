// Headless mode: the run on the screen model with no terminal. Keys come from standard input
// (each byte a key, all waiting from the start). A snapshot of the screen is taken each time the
// program waits for a key (the prompt has just been printed) and when the run ends: 25 lines of
// UTF-8 glyphs with trailing blanks removed, snapshots separated by a line holding only a form
// feed.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "screen/glyphs.h"
#include "screen/display.h"
#include "screen/screen.h"

namespace zovida {

// How a snapshot shows its glyphs: as UTF-8, or, for a terminal whose locale is not UTF-8, as
// ASCII look-alikes (the bytes of UTF-8 glyphs would reach it as C1 control codes).
enum class SnapshotGlyphs { kUtf8, kAscii };

// Returns the 25 rows of screen as glyphs, trailing blanks removed, each ended by "\n".
std::string snapshotText(const Screen& screen, SnapshotGlyphs glyphs = SnapshotGlyphs::kUtf8);

// The room a snapshot's text can take: the glyphs of every cell and each row's "\n".
inline constexpr std::size_t kSnapshotRoom = kScreenRows * (utf8Room(kScreenColumns) + 1);

// Writes each snapshot to output as it is taken, or, without an output, collects them. A write
// that fails ends the run (RunEnded, Ending::kOutputFailure); nothing is written after it.
class SnapshotDisplay : public Display {
 public:
  explicit SnapshotDisplay(std::FILE* output = nullptr,
                           SnapshotGlyphs glyphs = SnapshotGlyphs::kUtf8)
      : output_(output),
        glyphs_(glyphs),
        buffer_(output != nullptr ? kSeparator.size() + kSnapshotRoom : 0) {}
  void beforeKeyWait(const Screen& screen) override { take(screen); }
  void runEnded(const Screen& screen) override { take(screen); }
  const std::vector<std::string>& snapshots() const { return snapshots_; }

 private:
  static constexpr std::string_view kSeparator = "\f\n";

  void take(const Screen& screen);
  std::FILE* output_;
  SnapshotGlyphs glyphs_;
  std::size_t taken_ = 0;
  bool failed_ = false;
  // A row as the last snapshot showed it: its cells and their glyphs.
  struct ShownRow {
    bool valid = false;
    std::array<char, kScreenColumns> cells{};
    std::array<char, utf8Room(kScreenColumns)> glyphs{};
    std::size_t length = 0;
  };

  std::vector<char> buffer_;  // the separator and the snapshot being written
  std::array<ShownRow, kScreenRows> shownRows_{};
  std::vector<std::string> snapshots_;
};

}  // namespace zovida
