#!/usr/bin/env bash
# Calls the bash completion functions of both programs as bash would, in a scratch folder of
# control files, other files and folders, and checks what they offer; the lint's options offered
# must be those its --help lists.
# Usage: completion_test.sh COMPLETION_FILE LINT_PROGRAM
set -euo pipefail
source "$(dirname "$0")/script_test_support.sh"
source "$1"
lint=$2

cd "$work"
mkdir bbs "my board" .hidden
touch zib.ctl OTHER.CTL Mixed.Ctl notes.txt dosbox.conf "my board/x.ctl" bbs/zib.ctl

# Completes the words of $1 (split at blanks, as bash splits them with "=" breaking words; a
# trailing blank starts an empty word) with FUNCTION; prints the answers sorted, one a line.
complete_line() {
  local function=$1 line=$2
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "$function"
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

status=0
# FUNCTION LINE EXPECTED: the answers, blank-separated ("" for none).
expect() {
  local got
  got=$(complete_line "$1" "$2" | paste -sd' ')
  if [[ $got != "$3" ]]; then
    echo "FAIL: $1 on '$2': got '$got', want '$3'" >&2
    status=1
  fi
}

names='Mixed.Ctl OTHER.CTL bbs my board zib.ctl'
expect _zedoruru 'zedoruru ' "$names"
expect _zedoruru 'zedoruru z' 'zib.ctl'
expect _zedoruru 'zedoruru my' 'my board'
expect _zedoruru 'zedoruru bbs/' 'bbs/zib.ctl'
expect _zedoruru 'zedoruru --' '--help --version'
expect _zedoruru 'zedoruru --h' '--help'
expect _zedoruru 'zedoruru zib.ctl ' ''
expect _zedoruru 'zedoruru .h' ''

expect _zedoruru_lint 'zedoruru-lint ' "$names"
expect _zedoruru_lint 'zedoruru-lint --f' '--format='
expect _zedoruru_lint 'zedoruru-lint --no-k' '--no-keyword-warning'
expect _zedoruru_lint 'zedoruru-lint --n' '--no-file-warning --no-keyword-warning'
expect _zedoruru_lint 'zedoruru-lint -' \
  '-- --color= --dosbox-conf= --format= --help --long-names --lsp --no-file-warning --no-keyword-warning --version -C'
expect _zedoruru_lint 'zedoruru-lint --format = ' 'gcc json tty'
expect _zedoruru_lint 'zedoruru-lint --format = j' 'json'
expect _zedoruru_lint 'zedoruru-lint --format ' 'gcc json tty'
expect _zedoruru_lint 'zedoruru-lint --color = a' 'always auto'
expect _zedoruru_lint 'zedoruru-lint --color = ' 'always auto never'
expect _zedoruru_lint 'zedoruru-lint -C ' 'bbs my board'
expect _zedoruru_lint 'zedoruru-lint -C .h' '.hidden'
expect _zedoruru_lint 'zedoruru-lint --dosbox-conf d' 'dosbox.conf'
expect _zedoruru_lint 'zedoruru-lint --dosbox-conf = n' 'notes.txt'
expect _zedoruru_lint 'zedoruru-lint --format=json O' 'OTHER.CTL'
expect _zedoruru_lint 'zedoruru-lint -- -' ''
expect _zedoruru_lint 'zedoruru-lint -- M' 'Mixed.Ctl'

# Where "=" does not break words, --format=VALUE is one word and the answers keep the option.
expect _zedoruru_lint 'zedoruru-lint --format=t' '--format=tty'
expect _zedoruru_lint 'zedoruru-lint --color=n' '--color=never'

# Each option of the help as the completion offers it: up to its "=", or its first word.
helped=$("$lint" --help | sed -n 's/^  \(-[^ =]*=\{0,1\}\).*/\1/p' | LC_ALL=C sort | paste -sd' ')
offered=$(complete_line _zedoruru_lint 'zedoruru-lint -' | grep -vx -- -- | paste -sd' ')
[[ $offered == "$helped" ]] || fail "the completion offers '$offered', the help lists '$helped'"

[[ $(complete -p zedoruru) == 'complete -F _zedoruru zedoruru' ]] || fail "zedoruru not bound"
[[ $(complete -p zedoruru-lint) == 'complete -F _zedoruru_lint zedoruru-lint' ]] ||
  fail "zedoruru-lint not bound"
((status == 0)) || exit 1
echo "ok: completion of zedoruru and zedoruru-lint"
