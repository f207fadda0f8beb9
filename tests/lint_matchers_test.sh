#!/usr/bin/env bash
# The problem-matcher regular expression and the vim errorformat that README.md and the lint's
# manual page give, applied to the lint's real gcc lines on the fixture with every kind of
# problem: each must recover the file, line, column, severity and message that the JSON format
# states. One message of the fixture quotes text shaped like a gcc line, which a greedy file
# group splits at the wrong place. Then the README's jq filter for CI on the same fixture.
# Usage: lint_matchers_test.sh LINT SOURCE_DIR
set -euo pipefail
lint=$1
top=$2
fixture=$top/tests/fixtures/lint
source "$(dirname "$0")/script_test_support.sh"

# The first line of FILE that begins with PREFIX after the indent, with the indent removed.
firstLine() {
  awk -v prefix="$2" '{ line = $0; sub(/^ +/, "", line) }
    index(line, prefix) == 1 { print line; exit }' "$1"
}
# The same from the lint's manual page as a reader sees it.
fromManPage() {
  LC_ALL=C groff -man -Tascii -P-cbou -rLL=200n "$top/man/zedoruru-lint.1" >"$work/page"
  firstLine "$work/page" "$1"
}

regex=$(firstLine "$top/README.md" '^(')
errorformat=$(firstLine "$top/README.md" ':set errorformat=')
errorformat=${errorformat#:set errorformat=}
filter=$(firstLine "$top/README.md" 'jq -e ')
[[ -n $regex && -n $errorformat && -n $filter ]] ||
  fail "README.md lacks the regex ($regex), the errorformat ($errorformat) or the jq line ($filter)"
[[ $(fromManPage '^(') == "$regex" ]] || fail "the man page's regex is not README.md's: $regex"
[[ $(fromManPage ':set errorformat=') == ":set errorformat=$errorformat" ]] ||
  fail "the man page's errorformat is not README.md's: $errorformat"
[[ $(fromManPage 'jq -e ') == "$filter" ]] || fail "the man page's jq line is not README.md's: $filter"

cd "$fixture"
"$lint" --format=gcc zib.ctl surplus.ctl >"$work/lint.gcc" || [[ $? -eq 1 ]]
"$lint" --format=json zib.ctl surplus.ctl >"$work/lint.json" || [[ $? -eq 1 ]]
jq -r '.[] | [.file, (.line | tostring), (.column | tostring), .severity, .message] | join("\t")' \
  "$work/lint.json" >"$work/expected.tsv"
grep -q ':[0-9]*:[0-9]*: error: ' <(cut -f 5 "$work/expected.tsv") ||
  fail "no message of the fixture quotes a gcc line any more"

# Applies a Perl-compatible regex to every gcc line; prints the five groups of each.
applyRegex() {
  REGEX=$1 perl -ne 'chomp; if (/$ENV{REGEX}/) { print join("\t", $1, $2, $3, $4, $5), "\n" }
    else { print "no match: $_\n" }' "$work/lint.gcc"
}
applyRegex "$regex" >"$work/regex.tsv"
diff -u "$work/expected.tsv" "$work/regex.tsv" || fail "the documented regex: $regex"
greedy=${regex/\(.+\?\)/(.+)}
if applyRegex "$greedy" | cmp -s "$work/expected.tsv" -; then
  fail "a greedy file group reads the fixture right, so the fixture no longer shows the fault"
fi
echo "ok: the regex $regex"

if command -v vim >/dev/null; then
  cat >"$work/quickfix.vim" <<'VIM'
call writefile(map(getqflist(), {_, e -> join([bufname(e.bufnr), e.lnum, e.col,
      \ e.type ==# 'e' ? 'error' : e.type ==# 'w' ? 'warning' : e.type, e.text], "\t")}),
      \ $QUICKFIX_LIST)
qa!
VIM
  QUICKFIX_LIST=$work/vim.tsv vim -u NONE -i NONE -N -es -c "set errorformat=$errorformat" \
    -c "cgetfile $work/lint.gcc" -S "$work/quickfix.vim" </dev/null
  diff -u "$work/expected.tsv" "$work/vim.tsv" || fail "the documented errorformat: $errorformat"
  echo "ok: the errorformat $errorformat"
else
  echo "vim is not installed: the errorformat is not tried"
fi

# The README's CI filter: fails the job on errors, lets a warning alone pass.
ciFilter() { (cd "$work" && eval "$filter"); }
ciFilter >/dev/null && fail "the jq filter passes a lint with errors: $filter"
"$lint" --format=json surplus.ctl >"$work/lint.json" || [[ $? -eq 1 ]]
ciFilter >/dev/null || fail "the jq filter fails a lint with a warning alone: $filter"
echo "ok: the jq filter $filter"
