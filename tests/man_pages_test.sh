#!/usr/bin/env bash
# Lints the man pages with both roff formatters and renders them with man, which must print no
# warning in a plain or a UTF-8 locale.
# Usage: man_pages_test.sh PAGE...
set -euo pipefail
status=0
for page in "$@"; do
  warnings=$(
    groff -ww -k -man -z "$page" 2>&1
    mandoc -T lint -W warning "$page" 2>&1
    for locale in C C.UTF-8; do
      LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null
    done
  ) || true
  if [[ -n $warnings ]]; then
    echo "FAIL: $page" >&2
    echo "$warnings" >&2
    status=1
  else
    echo "ok: $page"
  fi
done
exit $status
