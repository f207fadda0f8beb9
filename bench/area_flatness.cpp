// How flat the time per line stays as the area table grows: whole headless runs in memory of
// control files of MSGAREA lines only, each with an area number not held before, in random
// order, from 1e3 to 1e6 distinct areas (1e5 for five digits, all there are), for numbers of 5, 9
// and 12 digits. Prints the time per line (a run of the empty file taken off) and, per number
// length, the largest over the smallest.
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "driver/run_test_support.h"
#include "in_turn.h"

namespace {

constexpr int kRounds = 5;
constexpr long kLinesPerTiming = 2000000;  // small files are run again up to this many lines

// count MSGAREA lines with distinct area numbers of digits digits (leading zeros for five).
std::string areaLines(long count, int digits) {
  std::mt19937_64 random(static_cast<std::uint64_t>(digits));
  std::uint64_t low = 1;
  for (int i = 1; i < digits; ++i) low *= 10;
  const std::uint64_t span = low * 9;
  std::unordered_set<std::uint64_t> taken;
  std::string bytes;
  while (static_cast<long>(taken.size()) < count) {
    std::uint64_t number = digits == 5 ? random() % (low * 10) : low + random() % span;
    if (!taken.insert(number).second) continue;
    std::string text = std::to_string(number);
    text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    bytes += "MSGAREA " + text + " TAG" + std::to_string(taken.size() % 1000) + " \"General\"\r\n";
  }
  return bytes;
}

}  // namespace

int main() {
  using zovida::harness::boardFolder;
  using zovida::harness::runChecker;
  std::printf(
      "time per line, 1e3 to 1e6 distinct areas in random order (in memory, medians of %d "
      "rounds in turn):\n",
      kRounds);
  std::printf("%-8s %9s %9s %9s %9s %8s\n", "digits", "1e3", "1e4", "1e5", "1e6", "largest/");
  const zovida::MemoryFileSystem empty = boardFolder("");
  for (const int digits : {5, 9, 12}) {
    std::vector<long> sizes = {1000, 10000, 100000};
    if (digits > 5) sizes.push_back(1000000);
    std::vector<zovida::MemoryFileSystem> folders;
    for (const long size : sizes) folders.push_back(boardFolder(areaLines(size, digits)));
    std::vector<std::function<void()>> actions;
    std::vector<long> runs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      runs.push_back(std::max(1L, kLinesPerTiming / sizes[i]));
      actions.push_back([&, i] {
        for (long r = 0; r < runs[i]; ++r) bench::keep(runChecker(folders[i]).exitCode);
      });
    }
    actions.push_back([&] {
      for (long r = 0; r < runs[0]; ++r) bench::keep(runChecker(empty).exitCode);
    });
    const std::vector<double> seconds = bench::medianSecondsInTurn(actions, kRounds);
    const double emptyRun = seconds.back() / static_cast<double>(runs[0]);
    std::printf("%-8d", digits);
    double least = 0;
    double most = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const double perRun = seconds[i] / static_cast<double>(runs[i]) - emptyRun;
      const double ns = perRun * 1e9 / static_cast<double>(sizes[i]);
      least = i == 0 ? ns : std::min(least, ns);
      most = std::max(most, ns);
      std::printf(" %9.1f", ns);
    }
    if (sizes.size() == 3) std::printf(" %9s", "-");
    std::printf(" %7.2fx\n", most / least);
  }
  return 0;
}
