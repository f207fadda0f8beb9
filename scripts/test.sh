#!/usr/bin/env bash
# Builds and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
ctest --test-dir "${ZOVIDA_BUILD_DIR:-$top/build}" --output-on-failure -j "$(nproc)"
