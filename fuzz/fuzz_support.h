// Fuzz support: whole runs of the checker on an in-memory folder, and the properties that every
// run keeps whatever its input. A broken property aborts, so libFuzzer keeps the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "hostcfg/host_board_list.h"
#include "platform/file_system.h"
#include "platform/screen.h"

namespace zovida::fuzz {

// Aborts, naming what, unless condition holds.
void require(bool condition, const char* what);

struct WholeRun {
  int exitCode = -1;  // stays -1 when the run ended without RunEnded
  long errorCount = 0;
  HostBoardList hostBoards;
  std::vector<std::string> snapshots;  // one per key wait, the final screen last
  Cursor cursor;
};

// Runs the checker on the default control file of folder. typedAhead keys wait from the start;
// promptKeys come only when a prompt waits.
WholeRun runWhole(const FileSystem& folder, std::string_view typedAhead,
                  std::string_view promptKeys);

// Requires: the run ended by RunEnded with exit code 0, 1 or 2; the cursor is on the screen;
// every snapshot is 25 lines of at most 80 glyphs in valid UTF-8 with no control code; there
// were no more key waits than keys + 1 and no more errors than key waits; the host board list
// holds at most 64 names of at most 16 bytes without trailing blanks.
void requireSoundRun(const WholeRun& run, std::size_t keyBytes);

// Splits input into parts by the little-endian 16-bit lengths in its first bytes: one length per
// part but the last, which takes the rest. A length beyond what is left takes what is left.
std::vector<std::string_view> splitByLengths(std::string_view input, std::size_t parts);

}  // namespace zovida::fuzz
