#!/usr/bin/env bash
# zedoruru.exe started by cmd, from a batch file, as users type it: the blanks that cmd leaves
# before a redirection are trailing blanks of the name, and a name in double quotes loses them;
# either way the control file is found and checked.
#   windows_cmd_test.sh ZEDORURU_EXE SAMPLE_BOARD_FOLDER WINE64 WINEPREFIX
set -euo pipefail
source "$(dirname "$0")/wine_test_support.sh"
printf 's' >keys.txt  # Stop at the first prompt
status=0
# Each command line, run by cmd from a batch file (so that no shell quoting stands between);
# its output must be the checked file's, not "File not found", and its exit code 0.
for line in 'zib.ctl > out.txt < keys.txt' '"zib.ctl" > out.txt < keys.txt' \
  'zib.ctl <keys.txt >out.txt' '"zib.ctl"  >  out.txt  <  keys.txt'; do
  rm -f out.txt
  printf '@echo off\r\n"Z:%s" %s\r\necho %%ERRORLEVEL%%> code.txt\r\n' "${program//\//\\}" "$line" \
    >run.bat
  "$wine" cmd /c run.bat </dev/null
  code=$(tr -d '\r\n' <code.txt)
  final=$(tr -d '\r' <out.txt | awk 'BEGIN { RS = "\f\n" } { last = $0 } END { printf "%s", last }')
  if [[ "$code" != 0 || "$final" != *"SYSID string is too long."* ||
    "$final" != *"<C>ontinue, <S>top? S"* ]]; then
    echo "zedoruru $line through cmd: exit code $code, final screen:" >&2
    echo "$final" >&2
    status=1
  fi
done
((status == 0)) && echo "cmd's command lines with redirections and quotes checked the file"
exit $status
