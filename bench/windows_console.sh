#!/usr/bin/env bash
# The Windows checker under wine: the benchmark's mix of lines (60% MSGAREA lines with distinct
# numbers, 25% other keywords, 10% comments, 5% blank) read headless (output to a file) and on
# wine's console in an 80x25 tmux pane, which polls its keyboard after every line and paints
# about 30 times a second. The time of 4e6 lines is a run of 5e6 less one of 1e6, so that wine's
# and tmux's start-up are taken off. The four runs are taken in turn, RUNS rounds of them (15
# unless given), so a busy machine slows both front ends alike; prints each front end's best and
# median and the ratios of both. Needs the Windows build (scripts/windows.sh).
#   bench/windows_console.sh [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_WINDOWS_BUILD_DIR:-$top/build-windows}
runs=${1:-15}
checker=$build/zedoruru.exe
[[ -x "$checker" ]] || { echo "no $checker: run scripts/windows.sh first" >&2; exit 1; }
export WINEPREFIX=$build/wine WINEDEBUG=-all
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
server="tmux -L zovida-bench-windows-$$ -f /dev/null"
trap '$server kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

# CONFIG.CTL with 64 boards, the files the keywords name, and the control files.
{
  printf '\377\002\000\002\003'
  for ((i = 0; i < 64; i++)); do printf '\n\020\000%-16s' "Board $i"; done
  printf '\000'
} >CONFIG.CTL
mkdir TEMP TEXT
printf 'Welcome\r\n' >TEXT/WELCOME.TXT
printf 'NEW\r\n' >NEWFILES.LST
mix() {
  awk -v lines="$1" 'BEGIN {
    split("SYSNAME The Sample Board|TEMPDIR TEMP|WELCOMEFILE TEXT/WELCOME.TXT|" \
          "NEWFILES NEWFILES.LST 30|RESTRICT 50|ENDRESTRICT|MAXLIMIT 500|SYSID SAMPLE", other, "|")
    for (i = 0; i < lines; i++) {
      slot = i % 20
      if (slot < 12) { ++area; printf "MSGAREA %d TAG%d \"Board %d\"\r\n", area, area % 100000, area % 64 }
      else if (slot < 17) printf "%s\r\n", other[(o++ % 8) + 1]
      else if (slot < 19) printf "; a comment line that the loop skips\r\n"
      else printf "\r\n"
    }
  }'
}
mix 1000000 >mix1e6.ctl
mix 5000000 >mix5e6.ctl

seconds() { awk -v s="$1" -v e="$(date +%s.%N)" 'BEGIN { print e - s }'; }
headless() {
  local start
  start=$(date +%s.%N)
  "$wine" "$checker" "$1" </dev/null >out.txt
  seconds "$start"
}
onConsole() {
  local start
  start=$(date +%s.%N)
  $server new-session -d -x 80 -y 25 "'$wine' '$checker' '$1'; $server wait-for -S done"
  $server wait-for done
  seconds "$start"
  $server kill-server 2>/dev/null || true
}
"$wine" "$checker" mix1e6.ctl </dev/null >/dev/null  # wine started once before timing
for ((round = 0; round < runs; round++)); do
  echo "$(headless mix5e6.ctl) $(headless mix1e6.ctl) $(onConsole mix5e6.ctl) $(onConsole mix1e6.ctl)"
done | awk -v runs="$runs" '
  function sorted(values, count,   i, j, t) {
    for (i = 2; i <= count; i++)
      for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
  }
  function median(values, count) {
    sorted(values, count)
    return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
  }
  { h5[NR] = $1; h1[NR] = $2; c5[NR] = $3; c1[NR] = $4; h[NR] = $1 - $2; c[NR] = $3 - $4 }
  END {
    hBest = h5[1]; hB1 = h1[1]; cBest = c5[1]; cB1 = c1[1]
    for (i = 2; i <= NR; i++) {
      if (h5[i] < hBest) hBest = h5[i]; if (h1[i] < hB1) hB1 = h1[i]
      if (c5[i] < cBest) cBest = c5[i]; if (c1[i] < cB1) cB1 = c1[i]
    }
    hBest -= hB1; cBest -= cB1
    hMedian = median(h, NR); cMedian = median(c, NR)
    printf "wine, 4e6 lines of the mix (5e6 less 1e6), %d rounds in turn:\n", runs
    printf "  headless        best %4.0f ms (%2.0f ns/line), median %4.0f ms (%2.0f ns/line)\n",
      hBest * 1e3, hBest * 250, hMedian * 1e3, hMedian * 250
    printf "  console in tmux best %4.0f ms (%2.0f ns/line), median %4.0f ms (%2.0f ns/line)\n",
      cBest * 1e3, cBest * 250, cMedian * 1e3, cMedian * 250
    printf "  console/headless: best %.2fx, median %.2fx\n", cBest / hBest, cMedian / hMedian
  }'
