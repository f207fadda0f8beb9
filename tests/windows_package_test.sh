#!/usr/bin/env bash
# The Windows zip: one folder named like the zip, holding both programs, the README, the LICENSE
# (when the source tree has one) and the sample board folder; the programs load no DLL but
# Windows' own.
#   windows_package_test.sh ZIP SOURCE_TREE
set -euo pipefail
zip=$1
tree=$2
folder=$(basename "$zip" .zip)
listing=$(cmake -E tar tf "$zip")
status=0
entries=(zedoruru.exe zedoruru-lint.exe README.md bbs/CONFIG.CTL bbs/zib.ctl)
[[ -e "$tree/LICENSE" ]] && entries+=(LICENSE)
for entry in "${entries[@]}"; do
  if ! grep -qx "$folder/$entry" <<<"$listing"; then
    echo "$zip lacks $folder/$entry" >&2
    status=1
  fi
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
for program in zedoruru zedoruru-lint; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$unpacked/$folder/$program.exe" |
    sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  others=$(grep -vxE 'kernel32.dll|user32.dll|shell32.dll|advapi32.dll|msvcrt.dll|api-ms-win-.*' \
    <<<"$dlls" || true)
  if [[ -n "$others" ]]; then
    echo "$program.exe needs DLLs beside it: $others" >&2
    status=1
  fi
done
exit $status
