#!/usr/bin/env bash
# zedoruru-lint.exe --lsp under wine with its standard input a pipe from outside, where a pipe
# cannot be peeked at: a change must still be checked after the quiet spell, while the client
# sends nothing more, and the server must end as asked.
#   windows_lsp_test.sh ZEDORURU_LINT_EXE SAMPLE_BOARD_FOLDER WINE64 WINEPREFIX
set -euo pipefail
source "$(dirname "$0")/wine_test_support.sh"

message() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
uri='file:///Z:'${work//\\//}/bbs/zib.ctl
document='{"uri":"'$uri'","languageId":"zib","version":'
# The client: a change, then a second of silence, well past the quiet spell, before it ends.
{
  message '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
  message '{"jsonrpc":"2.0","method":"initialized","params":{}}'
  message '{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":'"$document"'1,"text":"SYSID TOOLONGTOO\r\n"}}}'
  sleep 1
  message '{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"'$uri'","version":2},"contentChanges":[{"text":"SYSID SHORT\r\n"}]}}'
  sleep 1
  message '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'
  message '{"jsonrpc":"2.0","method":"exit"}'
} | timeout 60 "$wine" "$program" --lsp >out.txt 2>errors.txt || {
  echo "the server ended with status $?: $(cat errors.txt)" >&2
  exit 1
}
# What was published, version by version, and the answer to shutdown.
seen=$(grep -ao '"version":[0-9][0-9]*\|"diagnostics":\[[^]]\|"diagnostics":\[\]\|"id":2' out.txt | tr '\n' ' ')
expected='"diagnostics":[{ "version":1 "diagnostics":[] "version":2 "id":2 '
if [[ $seen != "$expected" ]]; then
  echo "published: $seen" >&2
  echo "expected:  $expected" >&2
  exit 1
fi
echo "a change was checked after the quiet spell while the client was silent"
