#!/usr/bin/env bash
# Builds the checker in release mode and prints the benchmark figures: the headless checker and
# the lint on generated control files (up to 3e7 lines, about a gigabyte of disk for a moment)
# beside `wc -l` and the targets against it, the costs per report and per lint diagnostic, then on
# hostile trees and long lines, the language server from a change to its diagnostics, then each
# fast path against its plain form, how flat the time per line stays as the area table grows, and
# the microbenchmarks of the hot paths.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_BENCH_BUILD_DIR:-$top/build-bench}
"$top/scripts/setup.sh" build bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZOVIDA_BENCH=ON >/dev/null
cmake --build "$build" --target zedoruru zedoruru-lint zovida_bench_files zovida_bench_hostile \
  zovida_bench_lsp zovida_micro_bench zovida_bench_fast_paths zovida_bench_area_flatness
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/zovida_bench_files" "$build/zedoruru" "$build/zedoruru-lint" "$work"
"$build/bench/zovida_bench_hostile" "$build/zedoruru" "$build/zedoruru-lint" "$work"
"$build/bench/zovida_bench_lsp" "$build/zedoruru-lint" "$top/examples/bbs" "$work"
"$build/bench/zovida_bench_fast_paths"
"$build/bench/zovida_bench_area_flatness"
"$build/bench/zovida_micro_bench" --benchmark_min_time=0.2 "$@"
