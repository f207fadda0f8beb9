#!/usr/bin/env bash
# The Windows checker under wine: the benchmark's mix of lines (60% MSGAREA lines with distinct
# numbers, 25% other keywords, 10% comments, 5% blank) read headless (output to a file) and on
# wine's console in an 80x25 tmux pane, which polls its keyboard after every line. The time of
# 4e6 lines is a run of 5e6 less one of 1e6, so that wine's and tmux's start-up are taken off;
# each is the best of RUNS runs (9 unless given). Prints both and their ratio. Needs the Windows
# build (scripts/windows.sh).
#   bench/windows_console.sh [RUNS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_WINDOWS_BUILD_DIR:-$top/build-windows}
runs=${1:-9}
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
best() {
  local best=1e9 time
  for ((run = 0; run < runs; run++)); do
    time=$("$@")
    best=$(awk -v t="$time" -v b="$best" 'BEGIN { print (t < b ? t : b) }')
  done
  echo "$best"
}
"$wine" "$checker" mix1e6.ctl </dev/null >/dev/null  # wine started once before timing
h5=$(best headless mix5e6.ctl)
h1=$(best headless mix1e6.ctl)
c5=$(best onConsole mix5e6.ctl)
c1=$(best onConsole mix1e6.ctl)
awk -v h5="$h5" -v h1="$h1" -v c5="$c5" -v c1="$c1" -v runs="$runs" 'BEGIN {
  printf "wine, 4e6 lines of the mix (5e6 less 1e6), best of %d runs:\n", runs
  printf "  headless %.0f ms (%.0f ns/line), console in tmux %.0f ms (%.0f ns/line): %.2fx\n",
    (h5 - h1) * 1e3, (h5 - h1) * 250, (c5 - c1) * 1e3, (c5 - c1) * 250, (c5 - c1) / (h5 - h1)
}'
