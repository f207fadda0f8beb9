// Each fast path of the line loop beside the plain form it stands for, on the same inputs in the
// same run: the time of each per item and the gain of the fast one. A fast path stays only while
// its gain is printed here and is worth having.
//
//   board names   HostBoardList::holds (hashed) against a scan of the names, 64 boards
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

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

void boardNames() {
  zovida::HostBoardList boards;
  for (unsigned i = 0; i < zovida::kHostBoardCapacity; ++i) boards.add(boardName(i));
  std::vector<std::string> asked;
  std::mt19937 random(11);
  for (int i = 0; i < 4096; ++i)
    asked.push_back(boardName(static_cast<unsigned>(random() % 80)));  // some not held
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
  boardNames();
  return 0;
}
