#!/usr/bin/env bash
# Builds the checker and opens it on the bundled sample board folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/examples/bbs"
exec "${ZOVIDA_BUILD_DIR:-$top/build}/zedoruru" "$@"
