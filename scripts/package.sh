#!/usr/bin/env bash
# Builds the Debian package zovida_<version>_<arch>.deb in build-package/ (or
# $ZOVIDA_PACKAGE_BUILD_DIR) as Debian builds its packages: without the tests, with the compiler
# and linker flags of dpkg-buildflags (-O2, hardening), the programs stripped, installed under
# /usr, with the dependencies computed from the programs' shared libraries. Prints the package's
# path on standard output; what the build prints goes to standard error.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${ZOVIDA_PACKAGE_BUILD_DIR:-$top/build-package}
"$top/scripts/setup.sh" build package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# A packager's build: new compiler warnings must not stop it.
ZOVIDA_BUILD_DIR=$build "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DZOVIDA_WERROR=OFF -DZOVIDA_FUZZ=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
rm -f "$build"/zovida_*.deb
(cd "$build" && cpack >/dev/null)
ls "$build"/zovida_*.deb
