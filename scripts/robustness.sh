#!/usr/bin/env bash
# Robustness checks beside the normal test run: the whole test suite built with ASan and UBSan
# (build-sanitize/), then every libFuzzer harness of fuzz/ built with clang (build-fuzz/) and run
# for a bounded time on a copy of its seed corpus. Prints the executions each fuzzer ran; fails
# on the first finding, which is kept under build-fuzz/findings/.
#   ZOVIDA_FUZZ_SECONDS  time per fuzzer (default 60)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${ZOVIDA_FUZZ_SECONDS:-60}
"$top/scripts/setup.sh" build test

echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer"
ZOVIDA_BUILD_DIR="$top/build-sanitize" "$top/scripts/build.sh" -DZOVIDA_SANITIZE=ON
ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$(nproc)"

echo "== Fuzzing, ${seconds} s per fuzzer"
fuzz_build=$top/build-fuzz
CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DZOVIDA_FUZZ=ON -DZOVIDA_WERROR=ON >/dev/null
cmake --build "$fuzz_build" --target zovida_fuzzers
mkdir -p "$fuzz_build/findings"
for seeds in "$top"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  corpus=$fuzz_build/corpus/$name  # grows across runs; the committed seeds stay as they are
  log=$fuzz_build/$name.log
  mkdir -p "$corpus"
  dict=()
  [[ $name != config_ctl ]] && dict=(-dict="$top/fuzz/control_file.dict")
  if ! "$fuzz_build/fuzz/${name}_fuzzer" "$corpus" "$seeds" "${dict[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$fuzz_build/findings/$name-" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name: FAILED (input kept in $fuzz_build/findings/)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$name: ${runs:-?} executions in ${seconds} s, nothing found"
done
