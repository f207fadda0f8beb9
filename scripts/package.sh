#!/usr/bin/env bash
# Builds the Debian package zovida_<version>_<arch>.deb in build-package/ (or
# $ZOVIDA_PACKAGE_BUILD_DIR): built without the tests at -O2 as Debian builds its packages, the
# programs stripped, installed under /usr, with the dependencies computed from the programs'
# shared libraries. Prints the package's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_PACKAGE_BUILD_DIR:-$top/build-package}
ZOVIDA_BUILD_DIR=$build "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
(cd "$build" && cpack >/dev/null)
ls "$build"/zovida_*.deb
