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
# The tests run under wine in a prefix of the build's own. Its first start makes it and goes on
# updating it in the background, while a program started meanwhile may fail to start: make it
# here, once, and wait until wine is done.
if [[ ! -e "$build/wine/system.reg" ]]; then
  WINEPREFIX="$build/wine" WINEDEBUG=-all /usr/lib/wine/wine64 wineboot --init
  WINEPREFIX="$build/wine" /usr/lib/wine/wineserver --wait
fi
cmake --build "$build"
# Under load, wine now and then fails to start a program at all (it exits at once, printing
# nothing); such a test is run again, up to three times in all. A test that fails by itself
# fails every time.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:3
(cd "$build" && cpack >/dev/null)
zip=$(ls "$build"/zovida-*-win64.zip)
"$top/tests/windows_package_test.sh" "$zip" "$top"
echo "$zip"
