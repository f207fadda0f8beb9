#!/usr/bin/env bash
# Builds the Debian package from the build's install rules into a scratch folder and checks its
# name, its control fields and its contents, lints it with lintian where lintian is installed,
# then runs the checker unpacked from it.
# Usage: debian_package_test.sh BUILD_DIR PROGRAM...  (the programs the build installs)
set -euo pipefail
build=$1
shift
programs=("$@")
source "$(dirname "$0")/script_test_support.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
packages=("$work"/zovida_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "no single zovida_*.deb: ${packages[*]}"
package=${packages[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
architecture=$(dpkg --print-architecture)
[[ $(basename "$package") == "zovida_${version}_${architecture}.deb" ]] ||
  fail "unexpected file name $(basename "$package")"

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == zovida && $(field Version) == "$version" ]] || fail "name or version"
[[ $(field Maintainer) == *"<"*"@"*">" ]] || fail "no maintainer: $(field Maintainer)"
[[ -n $(field Description) ]] || fail "no description"
depends=$(field Depends)
[[ $depends == *libc6* && $depends == *libstdc++6* ]] || fail "dependencies not computed: $depends"

contents=$(dpkg-deb -c "$package")
expected=(./usr/share/zovida/bbs/CONFIG.CTL ./usr/share/zovida/bbs/zib.ctl
  ./usr/share/doc/zovida/copyright ./usr/share/doc/zovida/changelog.gz
  ./usr/share/doc/zovida/README.md)
for program in "${programs[@]}"; do
  expected+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz"
    "./usr/share/bash-completion/completions/$program")
done
for path in "${expected[@]}"; do
  grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done
if grep -v ' \./usr/' <<<"$contents" | grep -vq ' \./$'; then
  fail "files outside /usr: $(grep -v ' \./usr/' <<<"$contents")"
fi

# A postrm keeps a removed package known to dpkg, so a purge after a remove finds it.
dpkg-deb -e "$package" "$work/control"
[[ -x $work/control/postrm ]] || fail "the package has no postrm"
for step in remove purge; do
  "$work/control/postrm" "$step" || fail "postrm $step failed"
done

dpkg-deb -x "$package" "$work/root"
doc=$work/root/usr/share/doc/zovida
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$doc/copyright" || fail "the copyright file is not machine-readable"
grep -q '^License: Expat$' "$doc/copyright" || fail "the copyright file names no licence"
newest=$(zcat "$doc/changelog.gz" | head -n 1)
[[ $newest == "zovida ($version) "* ]] || fail "the changelog's newest entry is not $version: $newest"

if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v '^running with root privileges' "$work/lintian.log")"
  echo "lintian: no error, no warning"
else
  echo "lintian is not installed: the package is not linted"
fi
output=$(cd "$work/root/usr/share/zovida/bbs" && "$work/root/usr/bin/zedoruru" </dev/null)
grep -q "Reading message board names from CONFIG.CTL" <<<"$output" ||
  fail "the packaged zedoruru did not run: $output"
echo "ok: $(basename "$package"), Depends: $depends"
