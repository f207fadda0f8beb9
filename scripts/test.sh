#!/usr/bin/env bash
# Installs what the tests need if it is missing, then builds and runs every test; arguments go
# to cmake.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" build package test
"$top/scripts/build.sh" "$@"
ctest --test-dir "${ZOVIDA_BUILD_DIR:-$top/build}" --output-on-failure -j "$(nproc)"
