#!/usr/bin/env bash
# Configures the source tree as if GoogleTest were not installed: the configuration must go on
# with the tests off, say so, and still have both programs to build.
# Usage: build_without_googletest_test.sh SOURCE_DIR CXX_COMPILER
set -euo pipefail
top=$1
compiler=$2
source "$(dirname "$0")/script_test_support.sh"

cmake -S "$top" -B "$work" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DZOVIDA_FUZZ=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1 ||
  fail "the configuration stopped: $(cat "$work/configure.log")"
grep -q "GoogleTest is not installed" "$work/configure.log" ||
  fail "the configuration did not say that the tests are off: $(cat "$work/configure.log")"
targets=$(ninja -C "$work" -t targets all)
for program in zedoruru zedoruru-lint; do
  grep -q "^$program:" <<<"$targets" || fail "$program is not built"
done
if grep -q "^zovida_tests:" <<<"$targets"; then fail "the tests are built"; fi
echo "ok: without GoogleTest the tests are off and both programs are still built"
