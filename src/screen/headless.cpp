#include "screen/headless.h"

#include <cstdint>
#include <cstring>

#include "base/checked_write.h"
#include "screen/ascii.h"

namespace zovida {
namespace {

// Returns cells without their trailing blanks; a NUL shows as a blank too, so it is trimmed like
// one. Most rows are mostly blank: eight cells at a time while they are all blanks or NULs.
std::string_view trimShownBlanks(std::string_view cells) {
  constexpr std::uint64_t kNotBlankBits = ~0x2020202020202020ULL;
  while (cells.size() >= 8) {
    std::uint64_t word;
    std::memcpy(&word, cells.data() + cells.size() - 8, sizeof word);
    if ((word & kNotBlankBits) != 0) break;
    cells.remove_suffix(8);
  }
  while (!cells.empty() && (cells.back() == ' ' || cells.back() == '\0')) cells.remove_suffix(1);
  return cells;
}

}  // namespace

char* writeSnapshot(const Screen& screen, SnapshotGlyphs glyphs, char* target) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string_view cells = trimShownBlanks(screen.row(row));
    if (glyphs == SnapshotGlyphs::kUtf8) {
      target = writeUtf8(cells, target);
    } else {
      for (char byte : cells) *target++ = asciiLookAlike(static_cast<unsigned char>(byte));
    }
    *target++ = '\n';
  }
  return target;
}

std::string snapshotText(const Screen& screen, SnapshotGlyphs glyphs) {
  std::string text(kSnapshotRoom, '\0');
  text.resize(static_cast<std::size_t>(writeSnapshot(screen, glyphs, text.data()) - text.data()));
  return text;
}

void SnapshotDisplay::take(const Screen& screen) {
  if (output_ == nullptr) {
    snapshots_.push_back(snapshotText(screen, glyphs_));
    return;
  }
  // After a failed write the run is ending; the final snapshot is not tried again.
  if (failed_) return;
  failed_ = true;
  // The separator stays at the front of the buffer; the first snapshot is written without it.
  kSeparator.copy(buffer_.data(), kSeparator.size());
  const char* const start = taken_ > 0 ? buffer_.data() : buffer_.data() + kSeparator.size();
  const char* const end = writeSnapshot(screen, glyphs_, buffer_.data() + kSeparator.size());
  writeOrEnd(output_, std::string_view(start, static_cast<std::size_t>(end - start)));
  flushOrEnd(output_);
  failed_ = false;
  ++taken_;
}

}  // namespace zovida
