#!/usr/bin/env bash
# Installs the Debian packages of the lists named (build, package, test, bench: the files
# scripts/packages-LIST.txt) that are missing, as root; for anyone else, prints the apt-get line
# that installs them and fails.
# Usage: setup.sh LIST...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[[ $# -gt 0 ]] || { echo "usage: $0 LIST... (build, package, test, bench)" >&2; exit 2; }
missing=()
for list in "$@"; do
  while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done <"$here/packages-$list.txt"
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
install=(apt-get install -y --no-install-recommends "${missing[@]}")
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  "${install[@]}" -qq >&2
elif command -v sudo >/dev/null; then
  echo "Missing Debian packages: ${missing[*]}. Install them with:" >&2
  echo "  sudo apt-get update && sudo ${install[*]}" >&2
  exit 1
else
  echo "Missing Debian packages: ${missing[*]}. Install them as root with:" >&2
  echo "  apt-get update && ${install[*]}" >&2
  exit 1
fi
