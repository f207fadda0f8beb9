#!/usr/bin/env bash
# The Windows programs: cross-compiles zedoruru.exe and zedoruru-lint.exe into build-windows/
# (or $ZOVIDA_WINDOWS_BUILD_DIR), runs their tests under wine64, and makes the zip
# zovida-<version>-win64.zip there. Prints the zip's path; arguments go to cmake.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" build windows
build=${ZOVIDA_WINDOWS_BUILD_DIR:-$top/build-windows}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOVIDA_WERROR=ON "$@" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
(cd "$build" && cpack >/dev/null)
zip=$(ls "$build"/zovida-*-win64.zip)
"$top/tests/windows_package_test.sh" "$zip" "$top"
echo "$zip"
