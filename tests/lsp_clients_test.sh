#!/usr/bin/env bash
# Real editors on the language server: Neovim (vim.lsp.start_client) and Emacs with eglot open
# a copy of the sample board's zib.ctl, must show the diagnostics the lint's JSON format gives
# at the same lines and columns, apply the quick fix for a misspelt keyword, and see its
# warning go. A client that is not installed is skipped with a message.
# Usage: lsp_clients_test.sh LINT SOURCE_DIR
set -euo pipefail
lint=$(realpath "$1")
top=$2
source "$(dirname "$0")/script_test_support.sh"
clients=$(cd "$(dirname "$0")/lsp_clients" && pwd)

# What a client must have seen, from the lint's own run over the same file.
expected() {
  "$lint" -C "$work/bbs" --format=json zib.ctl |
    jq -r '.[] | "sample \(.kind) \(.line) \(.column)"' | LC_ALL=C sort || true
  printf '%s\n' "action Replace with SYSNAME" "line 2 SYSNAME Sample Board" "unknown-keyword gone"
}

# try NAME COMMAND...: runs a client in a fresh copy of the board and compares what it saw.
try() {
  local name=$1
  shift
  rm -rf "$work/bbs" "$work/seen"
  cp -r "$top/examples/bbs" "$work/bbs"
  (cd "$work" && LINT=$lint OUT=$work/seen timeout 120 "$@" </dev/null >"$work/client.log" 2>&1) ||
    fail "$name ended with status $?: $(tail -n 20 "$work/client.log")"
  [[ -f $work/seen ]] || fail "$name wrote nothing: $(tail -n 20 "$work/client.log")"
  { grep '^sample ' "$work/seen" | LC_ALL=C sort; grep -v '^sample ' "$work/seen"; } >"$work/got"
  diff -u <(expected) "$work/got" || fail "$name did not see what the lint finds"
  echo "$name: the sample's diagnostics shown, the quick fix applied"
}

if command -v nvim >/dev/null; then
  try Neovim nvim --headless -u NONE -i NONE -n -c "luafile $clients/neovim.lua"
else
  echo "nvim is not installed (Debian: neovim): Neovim is not tried"
fi
if command -v emacs >/dev/null && emacs -q --batch --eval "(require 'eglot)" >/dev/null 2>&1; then
  try "Emacs eglot" emacs -q --batch -l "$clients/eglot.el"
else
  echo "emacs with eglot is not installed (Debian: emacs-nox elpa-eglot): eglot is not tried"
fi
