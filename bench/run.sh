#!/usr/bin/env bash
# Builds the checker in release mode and prints the benchmark figures: the headless checker on
# generated control files beside `wc -l`, then the microbenchmarks of the hot paths.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_BENCH_BUILD_DIR:-$top/build-bench}
"$top/scripts/setup.sh" build bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DZOVIDA_BENCH=ON >/dev/null
cmake --build "$build" --target zedoruru zovida_bench_files zovida_micro_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/zovida_bench_files" "$build/zedoruru" "$work"
"$build/bench/zovida_micro_bench" --benchmark_min_time=0.2 "$@"
