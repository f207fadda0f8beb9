/*
 * Checks the outcome of a finished checker run against fixed bounds and cuts one fuzz input into
 * several parts. Every check goes through one function that prints the broken property and aborts,
 * so the first failure ends the process and later checks may rely on earlier ones.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "screen/screen_test_support.h"

namespace zovida::fuzz {
namespace {

void requireCleanSnapshot(std::string_view snapshot) {
  int lines = 0;
  int glyphs = 0;
  // The loop has no step of its own: decodeUtf8 moves i past the glyph it read.
  for (std::size_t i = 0; i < snapshot.size();) {
    const long codePoint = harness::decodeUtf8(snapshot, i);
    require(codePoint >= 0, "snapshot is valid UTF-8");
    if (codePoint == '\n') {
      ++lines;
      glyphs = 0;
      continue;
    }
    require(!harness::isControlCode(codePoint), "no control code in a snapshot");
    require(++glyphs <= kScreenColumns, "at most 80 glyphs a line");
  }
  // An empty snapshot fails on the line count first, so back() is not reached on it.
  require(lines == kScreenRows && snapshot.back() == '\n', "25 lines a snapshot");
}

}  // namespace

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

void requireSoundRun(const harness::RunOutcome& run, std::size_t keyBytes) {
  require(run.exitCode == 0 || run.exitCode == 1 || run.exitCode == 2, "exit code 0, 1 or 2");
  for (const Cursor& cursor : run.cursors) {
    require(cursor.row >= 1 && cursor.row <= kScreenRows && cursor.column >= 1 &&
                cursor.column <= kScreenColumns,
            "cursor on the screen");
  }
  for (const std::string& snapshot : run.snapshots) requireCleanSnapshot(snapshot);
  // The last snapshot is the end of the run and each earlier one a key wait. Without any snapshot
  // the subtraction wraps to a huge value, which the next check rejects.
  const std::size_t keyWaits = run.snapshots.size() - 1;
  require(keyWaits <= keyBytes + 1, "no more key waits than keys + 1");
  require(run.errorCount >= 0 && static_cast<std::size_t>(run.errorCount) <= keyWaits,
          "no more errors than key waits");
  require(run.hostBoards.boardCount() <= kHostBoardCapacity, "at most 64 host boards");
  for (const std::string& name : run.hostBoards.names()) {
    require(name.size() <= 16 && (name.empty() || name.back() != ' '),
            "board names of at most 16 bytes without trailing blanks");
  }
}

// The parts are views into input, so its bytes must outlive them. With 3 parts, the bytes 2 0 1 0
// followed by "abcd" give "ab", "c" and "d".
std::vector<std::string_view> splitByLengths(std::string_view input, std::size_t parts) {
  const std::size_t header = std::min(input.size(), 2 * (parts - 1));
  std::string_view lengths = input.substr(0, header);
  std::string_view rest = input.substr(header);
  std::vector<std::string_view> result;
  for (std::size_t part = 0; part + 1 < parts; ++part) {
    std::size_t length = 0;
    // An input too short to hold this length leaves it 0, so the part comes out empty.
    if (lengths.size() >= 2 * part + 2) {
      length = static_cast<unsigned char>(lengths[2 * part]) +
               256u * static_cast<unsigned char>(lengths[2 * part + 1]);
    }
    length = std::min(length, rest.size());
    result.push_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  result.push_back(rest);
  return result;
}

}  // namespace zovida::fuzz
