#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs the installed programs on the installed
# sample board folder where it lies, the way a user of the installed tree would.
# Usage: install_test.sh BUILD_DIR PROGRAM...  (the programs the build installs)
set -euo pipefail
build=$1
shift
programs=("$@")
source "$(dirname "$0")/script_test_support.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in "${programs[@]}"; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not installed"
  [[ -f $prefix/share/man/man1/$program.1.gz ]] || fail "the man page of $program is not installed"
  cmp -s "$prefix/share/bash-completion/completions/$program" \
    "$(dirname "$0")/../completion/zovida.bash" || fail "the bash completion of $program is not installed"
done
[[ -f $prefix/share/doc/zovida/README.md ]] || fail "the guide is not installed"
[[ -f $prefix/share/zovida/bbs/CONFIG.CTL && -f $prefix/share/zovida/bbs/zib.ctl ]] ||
  fail "the sample board folder is not installed"

# Runs a command in FOLDER with standard input from the file KEYS; sets output and status.
runIn() {
  local folder=$1 keys=$2
  shift 2
  set +e
  output=$(cd "$folder" && "$@" <"$keys" 2>&1)
  status=$?
  set -e
}

# The checker never writes a file, so a user runs it on the installed sample where it lies, in a
# folder that is not writable; so does this test.
board=$prefix/share/zovida/bbs
chmod -R a-w "$board"

# zedoruru headless: stdout is not a terminal, every prompt is answered with Continue.
keys=$work/keys
head -c 1000 /dev/zero | tr '\0' c >"$keys"
runIn "$board" "$keys" "$prefix/bin/zedoruru"
[[ $status -eq 0 ]] || fail "zedoruru on the sample board exited with $status"
grep -q "Reading message board names from CONFIG.CTL" <<<"$output" ||
  fail "zedoruru did not read CONFIG.CTL: $output"
grep -Eq "^(Done\.|[0-9]+ errors found\.)$" <<<"$output" ||
  fail "zedoruru did not run to the end: $output"

noHost=$work/no-host
cp -r "$board" "$noHost"
chmod u+w "$noHost"
rm -f "$noHost/CONFIG.CTL"
runIn "$noHost" /dev/null "$prefix/bin/zedoruru"
[[ $status -eq 2 ]] || fail "zedoruru without CONFIG.CTL exited with $status, not 2"
grep -q "WARNING: CONFIG.CTL is not found." <<<"$output" ||
  fail "zedoruru did not warn about the missing CONFIG.CTL: $output"
echo "zedoruru: installed and ran on the sample board"

if [[ " ${programs[*]} " != *" zedoruru-lint "* ]]; then
  echo "zedoruru-lint: not part of this build, its half of the test is skipped"
  exit 0
fi
lint=$prefix/bin/zedoruru-lint
runIn "$work" /dev/null "$lint" --version
[[ $status -eq 0 && $output == *0.4* ]] || fail "zedoruru-lint --version: $status, $output"
runIn "$work" /dev/null "$lint" -C "$board"
[[ $status -eq 0 || $status -eq 1 ]] || fail "zedoruru-lint on the sample board exited with $status"
if [[ -n $output ]] && grep -Evq '^prefix/share/zovida/bbs/zib\.ctl:[0-9]+:[0-9]+: (error|warning): ' <<<"$output"; then
  fail "zedoruru-lint printed more than gcc lines: $output"
fi
runIn "$work" /dev/null "$lint" -C "$noHost"
[[ $status -eq 2 ]] || fail "zedoruru-lint without CONFIG.CTL exited with $status, not 2"
runIn "$work" /dev/null "$lint" --format=no-such-format -C "$board"
[[ $status -eq 2 ]] || fail "zedoruru-lint with an unknown format exited with $status, not 2"
echo "zedoruru-lint: installed and ran on the sample board"
