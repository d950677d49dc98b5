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
# Every package it depends on or recommends is one this release has (each alternative at
# least in one of its choices): a name from another release would make it uninstallable here.
echo "== dependencies on this release"
unknown=()
for field in Depends Recommends; do
  IFS=',' read -ra relations <<<"$(dpkg-deb --field "$deb" "$field")"
  for relation in "${relations[@]}"; do
    found=false
    IFS='|' read -ra choices <<<"$relation"
    for choice in "${choices[@]}"; do
      name=$(echo "$choice" | sed 's/(.*)//; s/[[:space:]]//g')
      if apt-cache show --no-all-versions "$name" >/dev/null 2>&1; then
        found=true
        break
      fi
    done
    $found || unknown+=("$(echo "$relation" | sed 's/^ *//')")
  done
done
if [ ${#unknown[@]} -gt 0 ]; then
  echo "not in this release's archive: ${unknown[*]}" >&2
  exit 1
fi
echo "all known to apt"
echo "== lintian"
# lintian warns that it runs as root in containers; that says nothing about the package.
lintian --fail-on error,warning --display-info --pedantic "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no errors, no warnings"
