#!/usr/bin/env bash
# Times zedoruru-lint on control files with very many problems, in every format, and prints
# the figures: diagnostics listed, seconds, and microseconds per diagnostic. The tty format is
# also timed on a pseudo-terminal (script(1)), where output must not be flushed per diagnostic.
#
# usage: bench/lint_many_problems.sh [ZEDORURU-LINT] [LINES]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lint=$(realpath "${1:-$top/build/zedoruru-lint}")
lines=${2:-200000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/tests/fixtures/lint/CONFIG.CTL" "$work/"
# Every RESTRICT line after the first is nested; every MSGAREA line names an unknown board and
# carries surplus text.
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "RESTRICT\r\n" }' > "$work/restrict.ctl"
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "MSGAREA %d TAG \"Nope\" x y\r\n", i }' \
  > "$work/msgarea.ctl"
# 10^5 lines of one area number: one diagnostic per line, however many earlier twins it has.
awk 'BEGIN { for (i = 0; i < 100000; i++) printf "MSGAREA 1 TAG \"General\"\r\n" }' \
  > "$work/onenum.ctl"

measure() {  # label, command
  local start end count
  start=$(date +%s.%N)
  count=$(cd "$work" && eval "$2" | grep -c -E '(error|warning)' || true)
  end=$(date +%s.%N)
  awk -v label="$1" -v n="$count" -v s="$start" -v e="$end" \
    'BEGIN { t = e - s; printf "%-30s %9d diagnostics %7.3f s %7.2f us each\n", label, n, t, n ? 1e6 * t / n : 0 }'
}

for file in restrict msgarea onenum; do
  for format in gcc json tty; do
    measure "$file.ctl --format=$format" "'$lint' --format=$format $file.ctl"
  done
  measure "$file.ctl tty on a terminal" "script -qec \"'$lint' $file.ctl\" /dev/null"
done
