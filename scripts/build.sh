#!/usr/bin/env bash
# Installs what building needs if it is missing, then configures and builds into build/ (or
# $ZOVIDA_BUILD_DIR) with warnings as errors; arguments go to cmake. The tests are built when
# GoogleTest is installed (scripts/test.sh installs it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" build
build=${ZOVIDA_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOVIDA_WERROR=ON "$@" \
  >/dev/null
cmake --build "$build"
