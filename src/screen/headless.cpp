#include "screen/headless.h"

#include "base/checked_write.h"
#include "screen/ascii.h"
#include "screen/cp437.h"

namespace zovida {

std::string snapshotText(const Screen& screen, SnapshotGlyphs glyphs) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    // A NUL shows as a blank too, so it is trimmed like one.
    std::string_view cells = screen.row(row);
    while (!cells.empty() && (cells.back() == ' ' || cells.back() == '\0')) cells.remove_suffix(1);
    text += glyphs == SnapshotGlyphs::kUtf8 ? toUtf8(cells) : toAsciiLookAlikes(cells);
    text += '\n';
  }
  return text;
}

void SnapshotDisplay::take(const Screen& screen) {
  std::string text = snapshotText(screen, glyphs_);
  if (output_ == nullptr) {
    snapshots_.push_back(std::move(text));
    return;
  }
  // After a failed write the run is ending; the final snapshot is not tried again.
  if (failed_) return;
  failed_ = true;
  if (taken_ > 0) writeOrEnd(output_, "\f\n");
  writeOrEnd(output_, text);
  flushOrEnd(output_);
  failed_ = false;
  ++taken_;
}

}  // namespace zovida
