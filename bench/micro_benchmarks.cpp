// Microbenchmarks of the hot paths of the line loop.
#include <benchmark/benchmark.h>

#include <string>

#include "driver/run_test_support.h"
#include "platform/control_file.h"
#include "platform/memory_file_system.h"
#include "platform/number_item.h"
#include "platform/text.h"

namespace zovida {
namespace {

std::string mixedLines(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    bytes += i % 3 == 0 ? "MSGAREA " + std::to_string(i) + " TAG \"General\"\r\n"
                        : std::string("  SysName\tThe Board  \r\n");
  }
  return bytes;
}

void BM_ReadLines(benchmark::State& state) {
  const std::string bytes = mixedLines(10000);
  std::string line;
  for (auto _ : state) {
    ControlFileReader reader(std::make_unique<MemoryByteStream>(bytes));
    while (!reader.atEnd()) reader.readLine(line);
    benchmark::DoNotOptimize(line);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReadLines);

void BM_Normalize(benchmark::State& state) {
  const std::string raw = "   msgarea 1234 GENERAL_TAG \"General Chat\"   ";
  std::string normalized;
  for (auto _ : state) {
    normalized.assign(trimBlanks(raw));
    upperCaseInPlace(normalized);
    benchmark::DoNotOptimize(normalized);
  }
}
BENCHMARK(BM_Normalize);

void BM_NumberItem(benchmark::State& state) {
  double n = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatNumberItem(n));
    n = n < 9e6 ? n + 1 : 1;
  }
}
BENCHMARK(BM_NumberItem);

// A whole headless run per iteration, per line: read, counter, normalize, keyword tests, poll.
void BM_WholeRunPerLine(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const MemoryFileSystem folder = harness::boardFolder(mixedLines(lines), {"General"});
  for (auto _ : state) benchmark::DoNotOptimize(harness::runChecker(folder).exitCode);
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_WholeRunPerLine)->Arg(10000)->Arg(100000);

}  // namespace
}  // namespace zovida

BENCHMARK_MAIN();
