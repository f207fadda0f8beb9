#!/usr/bin/env bash
# Real editors on the language server: Neovim (vim.lsp.start_client), Vim with ALE and Emacs
# with eglot open a copy of the sample board's zib.ctl, must show the diagnostics the lint's JSON format gives
# at the same lines and columns, apply the quick fix for a misspelt keyword, and see its
# warning go; Emacs also gives a file with LF line ends CR LF ones by the quick fix. Each editor
# is set up by the README's own lines for it, with the lint on the PATH. A client that is not
# installed is skipped with a message.
# Usage: lsp_clients_test.sh LINT SOURCE_DIR
set -euo pipefail
lint=$(realpath "$1")
top=$2
source "$(dirname "$0")/script_test_support.sh"
clients=$(cd "$(dirname "$0")/lsp_clients" && pwd)
export PATH=$(dirname "$lint"):$PATH

# setup LANGUAGE: the README's first fenced block of LANGUAGE after its language server heading.
setup() {
  awk -v fence='```'"$1" '
    /^### As a language server/ { section = 1 }
    section && $0 == fence { inside = 1; next }
    inside && /^```/ { exit }
    inside { print }' "$top/README.md"
}
setup lua >"$work/init.lua"
setup vim >"$work/vimrc"
setup elisp >"$work/init.el"
[[ -s $work/init.lua && -s $work/vimrc && -s $work/init.el ]] ||
  fail "the README lacks the setup of Neovim, Vim or Emacs"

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
  (cd "$work" && OUT=$work/seen timeout 120 "$@" </dev/null >"$work/client.log" 2>&1) ||
    fail "$name ended with status $?: $(tail -n 20 "$work/client.log")"
  [[ -f $work/seen ]] || fail "$name wrote nothing: $(tail -n 20 "$work/client.log")"
  { grep '^sample ' "$work/seen" | LC_ALL=C sort; grep -v '^sample ' "$work/seen"; } >"$work/got"
  diff -u <(expected) "$work/got" || fail "$name did not see what the lint finds"
  echo "$name: the sample's diagnostics shown, the quick fix applied"
}

if command -v nvim >/dev/null; then
  try Neovim nvim --headless -u "$work/init.lua" -i NONE -n -c "luafile $clients/neovim.lua"
else
  echo "nvim is not installed (Debian: neovim): Neovim is not tried"
fi
if command -v vim >/dev/null && vim -N -es -i NONE -u NONE -c 'silent! packadd ale' \
  -c 'if empty(globpath(&rtp, "autoload/ale.vim")) | cquit | else | qa! | endif' </dev/null; then
  try "Vim ALE" vim -N -es -i NONE -u "$work/vimrc" -S "$clients/vim_ale.vim"
else
  echo "vim with ALE is not installed (Debian: vim vim-ale): Vim is not tried"
fi
if command -v emacs >/dev/null && emacs -q --batch --eval "(require 'eglot)" >/dev/null 2>&1; then
  try "Emacs eglot" emacs -q --batch -l "$work/init.el" -l "$clients/eglot.el"
  rm -rf "$work/bbs"
  cp -r "$top/examples/bbs" "$work/bbs"
  printf 'SYSNAME Sample Board\nSYSID ZIB\n' >"$work/bbs/zib.ctl"
  (cd "$work" && OUT=$work/seen timeout 120 emacs -q --batch -l "$work/init.el" \
    -l "$clients/eglot_line_ends.el" </dev/null >"$work/client.log" 2>&1) ||
    fail "Emacs eglot ended with status $?: $(tail -n 20 "$work/client.log")"
  diff -u <(printf '%s\n' "codes lf-line-end" "action Convert the line ends to CR LF") \
    "$work/seen" || fail "Emacs eglot was not offered the fix of the LF line ends"
  cmp <(printf 'SYSNAME Sample Board\r\nSYSID ZIB\r\n') "$work/bbs/zib.ctl" ||
    fail "Emacs eglot did not save the file with CR LF line ends: $(od -c "$work/bbs/zib.ctl")"
  echo "Emacs eglot: a file with LF line ends saved with CR LF ones by the quick fix"
else
  echo "emacs with eglot is not installed (Debian: emacs-nox elpa-eglot): eglot is not tried"
fi
