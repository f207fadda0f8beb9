#include "screen/headless.h"

#include "screen/cp437.h"

namespace zovida {

std::string snapshotText(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) {
    // A NUL shows as a blank too, so it is trimmed like one.
    std::string_view cells = screen.row(row);
    while (!cells.empty() && (cells.back() == ' ' || cells.back() == '\0')) cells.remove_suffix(1);
    text += toUtf8(cells);
    text += '\n';
  }
  return text;
}

void SnapshotDisplay::take(const Screen& screen) {
  std::string text = snapshotText(screen);
  if (output_ == nullptr) {
    snapshots_.push_back(std::move(text));
    return;
  }
  if (taken_ > 0) std::fputs("\f\n", output_);
  std::fwrite(text.data(), 1, text.size(), output_);
  std::fflush(output_);
  ++taken_;
}

}  // namespace zovida
