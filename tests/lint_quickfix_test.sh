#!/usr/bin/env bash
# Vim's quickfix list on the lint's real gcc lines, the way a user gets there: the lint is run
# with -C from the folder above the board, and vim -q reads its output with README.md's
# errorformat. Every entry must open the file it names (a readable file, not a new empty
# buffer) at the line and column the JSON format states.
# Usage: lint_quickfix_test.sh LINT SOURCE_DIR
set -euo pipefail
lint=$1
top=$2
if ! command -v vim >/dev/null; then
  echo "vim is not installed: the quickfix list is not tried"
  exit 0
fi
source "$(dirname "$0")/script_test_support.sh"

errorformat=$(awk '{ sub(/^ +/, "") } index($0, ":set errorformat=") == 1 { print; exit }' \
  "$top/README.md")
errorformat=${errorformat#:set errorformat=}
[[ -n $errorformat ]] || fail "README.md gives no errorformat"

cp -r "$top/tests/fixtures/lint" "$work/board"
cd "$work"
"$lint" -C board --format=gcc zib.ctl surplus.ctl >lint.gcc || [[ $? -eq 1 ]]
"$lint" -C board --format=json zib.ctl surplus.ctl >lint.json || [[ $? -eq 1 ]]
jq -r '.[] | [.file, "readable", (.line | tostring), (.column | tostring)] | join("\t")' \
  lint.json >expected.tsv
[[ $(wc -l <expected.tsv) -gt 10 ]] || fail "the fixture gives too few problems: $(cat lint.gcc)"
cut -f 1 expected.tsv | grep -qv '^board/' && fail "a file is not named from the starting folder"

cat >walk.vim <<'VIM'
let s:opened = []
for s:entry in range(1, len(getqflist()))
  silent execute 'cc ' . s:entry
  call add(s:opened, join([bufname('%'), filereadable(bufname('%')) ? 'readable' : 'missing',
        \ line('.'), col('.')], "\t"))
endfor
call writefile(s:opened, 'opened.tsv')
qa!
VIM
vim -u NONE -i NONE -N -es --cmd "set errorformat=$errorformat" -q lint.gcc -S walk.vim </dev/null ||
  true
[[ -f opened.tsv ]] || fail "vim did not walk the quickfix list"
diff -u expected.tsv opened.tsv || fail "vim -q with the errorformat $errorformat"
echo "ok: vim -q opened all $(wc -l <opened.tsv) entries"
