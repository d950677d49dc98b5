#!/usr/bin/env bash
# Builds the Debian package and checks it as the archive would: lintian must report no error
# and no warning (its informational notes are shown). Usage: scripts/check-package.sh [BUILD_DIR]
# BUILD_DIR defaults to build-package, configured without the tests; an existing build folder
# (scripts/test.sh passes its own) is used as it is configured.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
build=${1:-build-package}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DLUMVERA_BUILD_TESTS=OFF
fi
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/lumvera-mp3_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/lumvera-mp3_*.deb)

echo "== $deb"
dpkg-deb --field "$deb"
echo "== lintian"
# lintian warns that it runs as root in containers; that says nothing about the package.
lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no errors, no warnings"
