#!/usr/bin/env bash
# zedoruru.exe on a real console: wine's console in a tmux pane of 80x25, driven by keys. The
# first prompt must be the headless run's first snapshot, row for row; Continue must lead to the
# next prompt; after Stop the final screen must stay, whole, above the shell's next line; an ESC
# typed ahead aborts at the next line; Ctrl+C at the prompt ends the run at once; ESC aborts a
# long run; standard error shows names with their characters; a larger or smaller window is
# fitted, and Stop in a smaller one leaves the final screen whole.
#   windows_console_test.sh ZEDORURU_EXE SAMPLE_BOARD_FOLDER WINE64 WINEPREFIX
set -euo pipefail
export LC_ALL=C.UTF-8  # characters, not bytes, for the cut of a row
source "$(dirname "$0")/wine_test_support.sh"
socket=zovida-windows-console-$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# The headless run's first snapshot: the first prompt.
snapshots=$("$wine" "$program" </dev/null | cat; echo x)
first=${snapshots%%$'\f\n'*}

runs=0
# Starts the program in a tmux server of its own (a fresh one each time: a server that is being
# killed may still hold the socket).
#   start [COLUMNS ROWS]   (80x25 when not given)
start() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  socket=zovida-windows-console-$$-$((++runs))
  tmux -L "$socket" -f /dev/null new-session -d -x "${1:-80}" -y "${2:-25}" \
    "'$wine' '$program'; echo \"[exit \$?]\"; sleep 60"
}
screen() { tmux -L "$socket" capture-pane -p | sed 's/ *$//'; }
# Waits until the whole screen (25 rows, trailing blanks removed, as in the snapshots) is the
# expected one; a generous time, as the first start of wine is slow.
expect_screen() {
  local expected label=$2 deadline=$((SECONDS + 60))
  expected=$(printf '%s' "$1")  # as the screen's, without the empty rows at the bottom
  until [[ "$(screen)" == "$expected" ]]; do
    if ((SECONDS > deadline)); then
      echo "$label: the console shows (diff from the expected screen)" >&2
      diff <(echo "$expected") <(screen) >&2 || true
      exit 1
    fi
    sleep 0.2
  done
}

start
expect_screen "$first" "first prompt"
# Continue: the next report, its prompt on row 23 (the board's sample has a second one).
tmux -L "$socket" send-keys c
deadline=$((SECONDS + 60))
until [[ "$(screen)" != "$(printf '%s' "$first")" && "$(screen | sed -n 23p)" == "<C>ontinue, <S>top?" ]]; do
  ((SECONDS < deadline)) || { echo "Continue showed no second prompt" >&2; screen >&2; exit 1; }
  sleep 0.2
done
sleep 0.5
second=$(screen)
# The console is given back and the final screen printed on it above the shell's next line.
# Wine's console in a terminal cannot show the user's screen buffer again as it was: it goes on
# where the run's buffer left the terminal's cursor, so the final screen's first row may follow
# the run's last text on the same line, and the terminal scrolls. So the rows above the shell's
# line are compared, the history included, and the first of them only by its end.
expect_final() {
  local expected=$1 label=$2 deadline=$((SECONDS + 60)) history above shown=""
  while :; do
    history=$(tmux -L "$socket" capture-pane -p -S -100 | sed 's/ *$//')
    if grep -qx '\[exit 0\]' <<<"$history"; then
      above=$(sed '/^\[exit 0\]$/,$d' <<<"$history" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}')
      shown=$(tail -n "$(wc -l <<<"$expected")" <<<"$above")
      [[ "$(tail -n +2 <<<"$shown")" == "$(tail -n +2 <<<"$expected")" &&
        "$(head -n 1 <<<"$shown")" == *"$(head -n 1 <<<"$expected")" ]] && return
    fi
    if ((SECONDS > deadline)); then
      echo "$label: the console shows (diff from the expected final screen)" >&2
      diff <(echo "$expected") <(echo "${shown:-$history}") >&2 || true
      exit 1
    fi
    sleep 0.2
  done
}
# Stop: the prompt's answer shows in the final screen.
tmux -L "$socket" send-keys s
expect_final "$(sed '23s/$/ S/' <<<"$second")" "after Stop"

# Keys typed ahead are taken by the next poll: "c" and ESC at once at the first prompt continue,
# and the ESC aborts the run at the next line.
start
expect_screen "$first" "first prompt, for keys typed ahead"
tmux -L "$socket" send-keys c Escape
deadline=$((SECONDS + 60))
until tmux -L "$socket" capture-pane -p | grep -qx '\[exit 0\]'; do
  ((SECONDS < deadline)) || { echo "c and ESC typed ahead did not end the run" >&2; screen >&2; exit 1; }
  sleep 0.2
done
if ! tmux -L "$socket" capture-pane -p | grep -B1 -x '\[exit 0\]' | head -n 1 | grep -q 'Abort!$'; then
  echo "c and ESC typed ahead: the run did not end with \"Abort!\"" >&2
  tmux -L "$socket" capture-pane -p >&2
  exit 1
fi

# Ctrl+C at the prompt ends the run at once, as on POSIX hosts, with no message.
start
expect_screen "$first" "first prompt, again"
tmux -L "$socket" send-keys C-c
expect_final "$(printf '%s' "$first")" "after Ctrl+C"

# ESC while lines are read aborts the run: a long control file (10^8 empty lines, seconds of
# reading), the program held still while the key is typed so that it surely comes mid-run.
head -c 100000000 /dev/zero | tr '\0' '\r' >long.ctl
tmux -L "$socket" kill-server 2>/dev/null || true
socket=zovida-windows-console-$$-$((++runs))
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "'$wine' '$program' long.ctl; echo \"[exit \$?]\"; sleep 60"
deadline=$((SECONDS + 60))
until [[ "$(screen | sed -n 4p)" =~ ^"= Reading LONG.CTL... "[0-9] ]]; do
  ((SECONDS < deadline)) || { echo "the long run showed no counter" >&2; screen >&2; exit 1; }
  sleep 0.1
done
reader=$(pgrep -P "$(tmux -L "$socket" display -p '#{pane_pid}')" | head -n 1)
kill -STOP "$reader"
tmux -L "$socket" send-keys Escape
sleep 1
kill -CONT "$reader"
deadline=$((SECONDS + 60))
until tmux -L "$socket" capture-pane -p | grep -qx '\[exit 0\]'; do
  ((SECONDS < deadline)) || { echo "ESC did not end the long run" >&2; screen >&2; exit 1; }
  sleep 0.2
done
aborted=$(tmux -L "$socket" capture-pane -p | grep -B1 -x '\[exit 0\]' | head -n 1 |
  sed -E 's/\.\.\. [0-9.E+]+ /... N /')
if [[ "$aborted" != *"= Reading LONG.CTL... N Abort!" ]]; then
  echo "ESC during a long run: the last row is \"$aborted\", not the reading notice and \"Abort!\"" >&2
  exit 1
fi
rm long.ctl

# A message on standard error after the run names the file with its characters, whatever the
# console's code page (É is no ASCII, and its UTF-8 would show as two other glyphs).
printf '; one\n; two\n' >CAFÉ.CTL
tmux -L "$socket" kill-server 2>/dev/null || true
socket=zovida-windows-console-$$-$((++runs))
tmux -L "$socket" -f /dev/null new-session -d -x 120 -y 25 \
  "ZOVIDA_LONG_NAMES=1 '$wine' '$program' café.ctl; echo \"[exit \$?]\"; sleep 60"
deadline=$((SECONDS + 60))
until tmux -L "$socket" capture-pane -p | grep -qx '\[exit 0\]'; do
  ((SECONDS < deadline)) || { echo "the run of café.ctl did not end" >&2; screen >&2; exit 1; }
  sleep 0.2
done
if ! tmux -L "$socket" capture-pane -p | grep -q '^zedoruru: café\.ctl:1: line end of LF alone'; then
  echo "standard error does not name café.ctl as typed:" >&2
  tmux -L "$socket" capture-pane -p >&2
  exit 1
fi
rm CAFÉ.CTL

# A larger window shows the screen at its top left, the rest blank; a smaller one what fits,
# above a notice on its last row.
start 100 30
expect_screen "$first" "first prompt in a 100x30 window"
start 60 20
# (Rows 1 to 19 cut to 60 characters; the "x" keeps the empty rows at the end.)
small=$(printf '%s\n' "$first" | head -n 19 | sed -E 's/^(.{60}).*/\1/; s/ *$//'; echo x)
expect_screen "${small%x}Window 60x20 < 80x25: top left shown" \
  "first prompt in a 60x20 window"
# Stop there: the final screen's rows, wrapped at 60 columns, stand whole, with none of the run's
# rows or its notice left between them.
tmux -L "$socket" send-keys s
expect_final "$(sed '23s/$/ S/' <<<"$first" |
  sed -E ':a; s/^(([^\n]{60}\n)*[^\n]{60})([^\n])/\1\n\3/; ta')" "after Stop in a 60x20 window"
if tmux -L "$socket" capture-pane -p -S -100 | grep -q 'top left shown'; then
  echo "after Stop in a 60x20 window the notice is still shown" >&2
  exit 1
fi
echo "the console showed the headless run's first screen, went on, stopped, took ESC typed ahead and Ctrl+C," \
  "aborted a long run on ESC, named café.ctl on standard error, and fitted larger and smaller windows, stopping whole in one"
