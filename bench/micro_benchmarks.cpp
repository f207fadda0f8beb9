// Microbenchmarks of the hot paths of the line loop.
#include <benchmark/benchmark.h>

#include <string>

#include "base/text.h"
#include "checks/area_table.h"
#include "checks/check_context.h"
#include "checks/line.h"
#include "checks/msgarea.h"
#include "checks/numeric_value.h"
#include "run/keyword_table.h"
#include "driver/run_test_support.h"
#include "run/control_file_reader.h"
#include "files/memory_file_system.h"
#include "screen/number_item.h"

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
  for (auto _ : state) {
    ControlFileReader reader(std::make_unique<MemoryByteStream>(bytes));
    while (!reader.atEnd()) benchmark::DoNotOptimize(reader.readLine().data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ReadLines);

void BM_Normalize(benchmark::State& state) {
  const std::string raw = "   msgarea 1234 GENERAL_TAG \"General Chat\"   ";
  Line line;
  for (auto _ : state) {
    line.read(raw, false);  // as the loop reads it, the reader having told it holds no LF
    benchmark::DoNotOptimize(line.normalized().data());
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

// The checks' context with no run around it: the benchmark sets the line, the reports are
// dropped.
struct IdleChecks {
  class DropReports : public Reporter {
   public:
    void report(const Report&) override {}
    void warn(Warning, long, std::string_view) override {}
  };
  MemoryFileSystem folder;
  HostBoardList boards;
  DropReports reporter;
  CheckContext context{folder, boards, reporter};
};

void BM_KeywordTests(benchmark::State& state) {
  IdleChecks idle;
  const std::string lines[] = {"SYSNAME THE BOARD", "MAXLIMIT 500", "", "AREALIMIT 40"};
  std::size_t i = 0;
  Line line;
  for (auto _ : state) {
    line.read(lines[i++ % 4], false);
    line.number = static_cast<long>(i);
    runKeywordChecks(idle.context, line);
  }
}
BENCHMARK(BM_KeywordTests);

void BM_MsgAreaLine(benchmark::State& state) {
  IdleChecks idle;
  idle.boards.add("General Chat");
  Line line;
  std::string raw;
  for (auto _ : state) {
    raw = "MSGAREA " + std::to_string(++line.number) + " GENERAL_TAG \"General Chat\"";
    line.read(raw, false);
    checkMsgAreaLine(idle.context, line);
  }
}
BENCHMARK(BM_MsgAreaLine);

void BM_NumericValue(benchmark::State& state) {
  const std::string texts[] = {"1234", "007", "7.0", "&H1F", "1.5E3", "99999999999999999999"};
  std::string key;
  std::size_t i = 0;
  for (auto _ : state) {
    assignNumericKey(texts[i++ % 6], key);
    benchmark::DoNotOptimize(key);
  }
}
BENCHMARK(BM_NumericValue);

// The duplicate test with state.range(0) distinct areas already held.
void BM_DuplicateTest(benchmark::State& state) {
  AreaTable table;
  const long held = state.range(0);
  for (long n = 1; n <= held; ++n) table.hold(std::to_string(n), n);
  long line = held;
  for (auto _ : state) {
    ++line;
    benchmark::DoNotOptimize(table.hold(std::to_string(line % (2 * held)), line));
  }
}
BENCHMARK(BM_DuplicateTest)->Arg(1000)->Arg(1000000);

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
