// Each fast path of the line loop beside the plain form it stands for, on the same inputs in the
// same run: the time of each per item and the gain of the fast one. A fast path stays only while
// its gain is printed here and is worth having.
//
//   byte search   findByte (eight bytes at a time) against a byte loop, over MSGAREA fields
//   CR search     findBeforeSentinel against memchr, over the lines of a control file
//   board names   HostBoardList::holds (hashed) against a scan of the names, 64 boards
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/byte_search.h"
#include "hostcfg/host_board_list.h"
#include "in_turn.h"

namespace {

constexpr int kRounds = 31;

void printPair(const char* name, const char* unit, double items, const std::vector<double>& s) {
  const double fast = s[0] * 1e9 / items;
  const double plain = s[1] * 1e9 / items;
  std::printf("%-13s %7.2f ns per %s, plain form %7.2f ns: %+.1f %%\n", name, fast, unit, plain,
              (plain - fast) * 100 / plain);
}

std::string boardName(unsigned i) { return "Board " + std::to_string(i); }

// MSGAREA lines as the benchmark files hold them, with tags and board names of varied lengths.
std::vector<std::string> msgAreaLines(int count) {
  std::mt19937 random(7);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    const auto area = static_cast<unsigned>(random() % 1000000);
    lines.push_back("MSGAREA " + std::to_string(area) + " TAG" + std::to_string(area % 1000) +
                    " \"" + boardName(area % 64u) + "\"");
  }
  return lines;
}

// The searches of a MSGAREA split: the blanks after three words, then the closing quote.
template <typename Find>
std::size_t splitAll(const std::vector<std::string>& lines, Find find) {
  std::size_t sum = 0;
  for (const std::string& line : lines) {
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int field = 0; field < 3 && p != end; ++field) p = find(p, end, ' ') + 1;
    if (p < end) p = find(p + 1, end, '"');
    sum += static_cast<std::size_t>(p - line.data());
  }
  return sum;
}

void byteSearch() {
  const std::vector<std::string> lines = msgAreaLines(4096);
  constexpr int kPasses = 50;
  const auto plain = [](const char* p, const char* end, char byte) {
    while (p != end && *p != byte) ++p;
    return p;
  };
  const auto seconds = bench::medianSecondsInTurn(
      {[&] {
         for (int i = 0; i < kPasses; ++i) bench::keep(splitAll(lines, zovida::findByte));
       },
       [&] {
         for (int i = 0; i < kPasses; ++i) bench::keep(splitAll(lines, plain));
       }},
      kRounds);
  printPair("byte search", "line", 4096.0 * kPasses, seconds);
}

// The reader's buffer: lines of the mixed benchmark file ended by CR LF, a CR and 15 zero bytes
// behind them.
std::string crBuffer(int lines) {
  static const char* const kOthers[] = {"SYSNAME The Sample Board", "TEMPDIR TEMP",
                                        "WELCOMEFILE TEXT/WELCOME.TXT", "RESTRICT 50",
                                        "; a comment line that the loop skips", ""};
  std::string bytes;
  const std::vector<std::string> areas = msgAreaLines(lines);
  for (int i = 0; i < lines; ++i) bytes += (i % 5 < 3 ? areas[i] : kOthers[i % 6]) + "\r\n";
  return bytes + '\r' + std::string(15, '\0');
}

void crSearch() {
  constexpr int kLines = 16384;
  const std::string buffer = crBuffer(kLines);
  const char* const sentinel = buffer.data() + buffer.size() - 16;
  const auto everyLine = [&](auto find) {
    std::size_t count = 0;
    for (const char* p = buffer.data(); p != sentinel; ++count) {
      p = find(p) + 1;
      if (*p == '\n') ++p;
    }
    bench::keep(count);
  };
  const auto seconds = bench::medianSecondsInTurn(
      {[&] {
         everyLine([&](const char* p) { return zovida::findBeforeSentinel(p, sentinel, '\r'); });
       },
       [&] {
         everyLine([&](const char* p) {
           return static_cast<const char*>(
               std::memchr(p, '\r', static_cast<std::size_t>(sentinel + 1 - p)));
         });
       }},
      kRounds);
  printPair("CR search", "line", kLines, seconds);
}

void boardNames() {
  zovida::HostBoardList boards;
  for (unsigned i = 0; i < zovida::kHostBoardCapacity; ++i) boards.add(boardName(i));
  std::vector<std::string> asked;
  std::mt19937 random(11);
  for (int i = 0; i < 4096; ++i) asked.push_back(boardName(static_cast<unsigned>(random() % 80)));  // some not held
  const std::vector<std::string>& names = boards.names();
  std::size_t found = 0;
  const auto seconds = bench::medianSecondsInTurn(
      {[&] {
         for (const std::string& name : asked) found += boards.holds(name);
       },
       [&] {
         for (const std::string& name : asked)
           found += std::find(names.begin(), names.end(), name) != names.end();
       }},
      kRounds);
  bench::keep(found);
  printPair("board names", "look-up", static_cast<double>(asked.size()), seconds);
}

}  // namespace

int main() {
  std::printf("fast paths against their plain forms (medians of %d rounds in turn):\n", kRounds);
  byteSearch();
  crSearch();
  boardNames();
  return 0;
}
