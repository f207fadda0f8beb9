#include "screen/headless.h"

#include <algorithm>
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

// Writes the glyphs of cells, trailing blanks removed, at target; returns the end.
char* writeRow(std::string_view cells, SnapshotGlyphs glyphs, char* target) {
  cells = trimShownBlanks(cells);
  if (glyphs == SnapshotGlyphs::kUtf8) return writeUtf8(cells, target);
  for (char byte : cells) *target++ = asciiLookAlike(static_cast<unsigned char>(byte));
  return target;
}

}  // namespace

std::string snapshotText(const Screen& screen, SnapshotGlyphs glyphs) {
  std::string text(kSnapshotRoom, '\0');
  char* end = text.data();
  for (int row = 1; row <= kScreenRows; ++row) {
    end = writeRow(screen.row(row), glyphs, end);
    *end++ = '\n';
  }
  text.resize(static_cast<std::size_t>(end - text.data()));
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
  // Reports leave most rows as the last snapshot showed them: those keep their glyphs.
  char* end = buffer_.data() + kSeparator.size();
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string_view cells = screen.row(row);
    ShownRow& shown = shownRows_[static_cast<std::size_t>(row - 1)];
    if (!shown.valid || std::memcmp(shown.cells.data(), cells.data(), kScreenColumns) != 0) {
      std::memcpy(shown.cells.data(), cells.data(), kScreenColumns);
      shown.length = static_cast<std::size_t>(writeRow(cells, glyphs_, shown.glyphs.data()) -
                                              shown.glyphs.data());
      shown.valid = true;
    }
    end = std::copy_n(shown.glyphs.data(), shown.length, end);
    *end++ = '\n';
  }
  writeOrEnd(output_, std::string_view(start, static_cast<std::size_t>(end - start)));
  flushOrEnd(output_);
  failed_ = false;
  ++taken_;
}

}  // namespace zovida
