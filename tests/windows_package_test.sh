#!/usr/bin/env bash
# The Windows zip: one folder named like the zip, holding both programs, each with a version
# resource of the zip's version; the texts a Windows user opens (README.txt with the Windows
# part first, LICENSE.txt, the manual pages as text, CHANGELOG.txt when the source tree has a
# changelog), each UTF-8 with a byte-order mark and CR LF line ends; the sample board folder and
# the lint's fixtures the README points to. The programs load no DLL but Windows' own.
#   windows_package_test.sh ZIP SOURCE_TREE
set -euo pipefail
zip=$1
tree=$2
folder=$(basename "$zip" .zip)
version=${folder#zovida-}
version=${version%-win64}
listing=$(cmake -E tar tf "$zip")
status=0
fail() {
  echo "$zip: $*" >&2
  status=1
}
texts=(README.txt LICENSE.txt zedoruru.txt zedoruru-lint.txt)
[[ -e "$tree/CHANGELOG.md" ]] && texts+=(CHANGELOG.txt)
for entry in zedoruru.exe zedoruru-lint.exe "${texts[@]}" bbs/CONFIG.CTL bbs/zib.ctl \
  tests/fixtures/lint/zib.ctl tests/fixtures/lint/expected.json; do
  grep -qx "$folder/$entry" <<<"$listing" || fail "lacks $folder/$entry"
done
for stray in README.md LICENSE; do
  ! grep -qx "$folder/$stray" <<<"$listing" || fail "holds $folder/$stray, a text without .txt"
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
cd "$unpacked/$folder"

bom=$(printf '\357\273\277')
for text in "${texts[@]}"; do
  [[ -f "$text" ]] || continue
  [[ "$(head -c 3 "$text")" == "$bom" ]] || fail "$text does not begin with a byte-order mark"
  iconv -f UTF-8 -t UTF-8 "$text" >/dev/null 2>&1 || fail "$text is not UTF-8"
  # Every line ends in CR LF, the last one too, and no CR stands alone.
  [[ "$(tail -c 2 "$text" | od -An -tx1 | tr -d ' \n')" == 0d0a ]] || fail "$text does not end in CR LF"
  ! grep -qav $'\r$' "$text" || fail "$text has a line end without CR"
  ! grep -qaP '\r(?!$)' "$text" || fail "$text has a CR without LF"
  ! grep -qaP '[\x08\x1b]' "$text" || fail "$text holds backspaces or escape codes"
done
# The README opens with the Windows part, then the rest.
if [[ -f README.txt ]]; then
  head -n 5 README.txt | grep -qx $'## On Windows\r' || fail "README.txt does not open with the Windows part"
  grep -q "^# ZOVIDA"$'\r'"\$" README.txt || fail "README.txt lacks the rest of the README"
  (($(grep -c $'^## On Windows\r$' README.txt) == 1)) || fail "README.txt holds the Windows part twice"
fi
for page in zedoruru zedoruru-lint; do
  [[ -f "$page.txt" ]] && ! grep -q $'^NAME\r$' "$page.txt" && fail "$page.txt is not its manual page"
done

for program in zedoruru zedoruru-lint; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$program.exe" |
    sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  others=$(grep -vxE 'kernel32.dll|user32.dll|shell32.dll|advapi32.dll|msvcrt.dll|api-ms-win-.*' \
    <<<"$dlls" || true)
  [[ -z "$others" ]] || fail "$program.exe needs DLLs beside it: $others"
  # The version resource's strings (UTF-16), each name followed by its value.
  resource=$(x86_64-w64-mingw32-strings -el -n 3 "$program.exe" | tr '\n' '|')
  for pair in "FileVersion|$version|" "ProductVersion|$version|" "ProductName|ZOVIDA|" \
    "OriginalFilename|$program.exe|"; do
    [[ "$resource" == *"|$pair"* ]] || fail "$program.exe has no version resource with ${pair%|}"
  done
done
exit $status
