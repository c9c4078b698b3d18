#!/usr/bin/env bash
# Builds the Debian package build/package/raduzudu_<version>_<arch>.deb from
# the release build (build/release; whatever is not built yet is built
# first), runs lintian on it, and tests it unpacked into a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-dev computes the dependencies (dpkg-shlibdeps).
bash scripts/deps.sh dpkg-dev lintian

cmake --preset release >/dev/null
cmake --build --preset release

rm -rf build/package
cpack --config build/release/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
debs=(build/package/raduzudu_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "Expected one package in build/package, found: ${debs[*]}" >&2; exit 1; }
deb="${debs[0]}"

# Errors and warnings fail; information tags are shown.
echo "lintian $deb"
lintian --fail-on error,warning --info --display-info "$deb"

bash tests/packaging/test_package.sh "$deb"

echo
echo "Package: $deb ($(du -k "$deb" | cut -f1) KiB; installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
dpkg-deb -f "$deb" Version Depends Recommends Suggests
