#!/usr/bin/env bash
# Runs the examples of the README with the built programs, as a reader would, and fails where
# what they print differs from what the README shows:
# - each row of the keyword table: its example line alone in zib.ctl, in a copy of the sample
#   board, with the report the row gives, or none; the table's keywords must be those of the
#   checker's keyword table, in its order;
# - each console block: its "$ " commands in one shell, their output against the lines that
#   follow; those of the Keywords section in a copy of the sample board, as the section says,
#   the others from a folder laid out as the top of the source tree. The blocks share one fresh
#   home folder, in their order, which stands for the home folder they show, /home/sysop.
# Usage: readme_examples_test.sh SOURCE_DIR BIN_DIR
set -euo pipefail
top=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
readme=$top/README.md
sample=$top/examples/bbs
source "$(dirname "$0")/script_test_support.sh"
for tool in file unix2dos; do
  command -v "$tool" >/dev/null ||
    fail "no $tool, which the README's examples run (Debian packages file dos2unix)"
done
export PATH=$bin:$PATH
section=$(sed -n '/^## Keywords$/,/^## /p' "$readme")
[[ -n $section ]] || fail "no Keywords section in $readme"
status=0
mismatch() {
  echo "FAIL: $1" >&2
  diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") >&2 || true
  status=1
}

# The table: | `KEYWORD` | what | `EXAMPLE` | `REPORT` or none |; a row may leave the keyword out.
rows=0
keywords=()
while IFS= read -r row; do
  keyword=$(cut -d'|' -f2 <<<"$row" | sed -n 's/^ *`\(.*\)` *$/\1/p')
  [[ -z $keyword ]] || keywords+=("$keyword")
  example=$(cut -d'|' -f4 <<<"$row" | sed -n 's/^ *`\(.*\)` *$/\1/p')
  report=$(cut -d'|' -f5- <<<"$row" | sed 's/|$//')
  [[ -n $example ]] || continue
  rows=$((rows + 1))
  wanted=$(sed -n 's/^ *`\([^`]*\)`.*/\1/p' <<<"$report")
  board=$work/table
  rm -rf "$board" && cp -r "$sample" "$board"
  printf '%s\r\n' "$example" >"$board/zib.ctl"
  got=$(cd "$board" && zedoruru-lint 2>&1) || true
  [[ $got == "$wanted" ]] || mismatch "the row of '$example'" "$wanted" "$got"
done < <(grep '^| `\|^| |' <<<"$section")
table=$(sed -n 's/^ *{"\([A-Z]*\)", .*},$/\1/p' "$top/src/run/keyword_table.cpp")
[[ -n $table ]] || fail "no keywords read from src/run/keyword_table.cpp"
[[ $(printf '%s\n' "${keywords[@]}") == "$table" ]] ||
  mismatch "the keywords of the README's table and of the checker" "$table" \
    "$(printf '%s\n' "${keywords[@]}")"

# The console blocks, each in a folder of its own.
home=$work/home
mkdir "$home"
blocks=0
block=()
inside=false
inKeywords=false
while IFS= read -r line; do
  if [[ $line == '## '* ]]; then
    [[ $line == '## Keywords' ]] && inKeywords=true || inKeywords=false
  elif [[ $line == '```console' ]]; then
    inside=true block=()
  elif [[ $line == '```' ]] && $inside; then
    inside=false blocks=$((blocks + 1))
    folder=$work/block$blocks
    if $inKeywords; then
      cp -r "$sample" "$folder"
    else
      mkdir -p "$folder/examples" && cp -r "$sample" "$folder/examples/bbs"
    fi
    script= wanted=
    for text in "${block[@]}"; do
      if [[ $text == '$ '* ]]; then
        script+="${text#'$ '}"$'\n'
      else
        wanted+="${text//\/home\/sysop/$home}"$'\n'
      fi
    done
    got=$(cd "$folder" && HOME=$home bash -c "$script" 2>&1)$'\n' || true
    [[ $got == "$wanted" ]] || mismatch "console block $blocks ($(head -c 60 <<<"$script"))" \
      "$wanted" "$got"
  elif $inside; then
    block+=("$line")
  fi
done <"$readme"
((status == 0)) || exit 1
echo "ok: $rows rows of the keyword table and $blocks console blocks as the README shows them"
