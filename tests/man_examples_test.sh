#!/usr/bin/env bash
# Runs the examples of the manual pages with the built programs, as a reader of the rendered
# page would, and fails where what they print differs from what the page shows. Each example
# block holding "$ " commands runs in a shell of its own, from the home folder; the blocks of a
# page share one fresh home folder, in their order, and a page shares nothing with another, so
# each page's examples must be self-contained. The installed sample board is a copy of
# examples/bbs, and the home folder the pages show, /home/sysop, is the fresh one.
# Usage: man_examples_test.sh SOURCE_DIR BIN_DIR PAGE...
set -euo pipefail
top=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
shift 2
source "$(dirname "$0")/script_test_support.sh"
export PATH=$bin:$PATH
sample=$work/share/zovida/bbs
mkdir -p "$(dirname "$sample")" && cp -r "$top/examples/bbs" "$sample"
status=0
blocks=0
for page in "$@"; do
  home=$work/home/$(basename "$page")
  mkdir -p "$home"
  # Each .EX block between marker lines, rendered as man shows it in a plain locale.
  rendered=$(sed -e 's/^\.EX$/.EX\n@@example@@/' -e 's/^\.EE$/@@end@@\n.EE/' "$page" |
    LC_ALL=C groff -man -Tascii -rLL=250n -P-cbou 2>&1 |
    sed -e 's/^ *//' -e "s|/usr/share/zovida/bbs|$sample|g" -e "s|/home/sysop|$home|g")
  inside=false
  while IFS= read -r line; do
    if [[ $line == @@example@@ ]]; then
      inside=true script= wanted=
    elif [[ $line == @@end@@ ]]; then
      inside=false
      [[ -n $script ]] || continue
      blocks=$((blocks + 1))
      got=$(cd "$home" && HOME=$home bash -c "$script" 2>&1)$'\n' || true
      [[ $got == "$wanted" ]] || {
        echo "FAIL: $(basename "$page"): the example of $(head -n 1 <<<"$script")" >&2
        diff <(printf '%s' "$wanted") <(printf '%s' "$got") >&2 || true
        status=1
      }
    elif $inside; then
      if [[ $line == '$ '* ]]; then
        script+="${line#'$ '}"$'\n'
      else
        wanted+="$line"$'\n'
      fi
    fi
  done <<<"$rendered"
done
((status == 0)) || exit 1
echo "ok: $blocks examples of the manual pages as they show them"
