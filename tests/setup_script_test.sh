#!/usr/bin/env bash
# scripts/setup.sh run by a user who is not root, on a list holding an installed package and a
# missing one: it installs nothing and prints the exact apt-get line for the missing one, with
# sudo where sudo exists. Root runs it as the user nobody.
# Usage: setup_script_test.sh SOURCE_DIR
set -euo pipefail
top=$1
source "$(dirname "$0")/script_test_support.sh"

# The script beside a list of its own, in a folder every user can read.
mkdir "$work/scripts" "$work/bin" "$work/bin-sudo"
cp "$top/scripts/setup.sh" "$work/scripts/"
printf '# a list for this test\ncoreutils\nzovida-no-such-package\n' >"$work/scripts/packages-x.txt"
# Only the commands setup.sh uses, so that whether sudo exists is up to the test.
for command in bash dirname dpkg-query grep id; do
  ln -s "$(command -v "$command")" "$work/bin/$command"
  ln -s "$(command -v "$command")" "$work/bin-sudo/$command"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin-sudo/sudo"
chmod -R a+rX "$work"
chmod a+x "$work/bin-sudo/sudo"

asUser() {
  if [[ $(id -u) -ne 0 ]]; then
    "$@"
  elif command -v runuser >/dev/null; then
    runuser -u nobody -- "$@"
  else
    echo "root without runuser: the non-root message is not tried"
    exit 0
  fi
}

expectLine() {
  local path=$1 line=$2 output status=0
  output=$(asUser env PATH="$path" "$work/scripts/setup.sh" x 2>&1) || status=$?
  [[ $status -eq 1 ]] || fail "setup.sh exited with $status: $output"
  grep -qxF "  $line" <<<"$output" || fail "no line '$line' in: $output"
}
if ! asUser test -x "$work/scripts/setup.sh"; then
  echo "the user running the script cannot reach $work: the non-root message is not tried"
  exit 0
fi
expectLine "$work/bin" \
  "apt-get update && apt-get install -y --no-install-recommends zovida-no-such-package"
expectLine "$work/bin-sudo" \
  "sudo apt-get update && sudo apt-get install -y --no-install-recommends zovida-no-such-package"
echo "ok: a user who is not root gets the apt-get line, with sudo where it exists"
