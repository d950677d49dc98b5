#!/usr/bin/env bash
# Installs what is missing, builds Lumvera MP3 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DLUMVERA_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
Lumvera MP3 is built (build/bin/lumvera-mp3) but there is no display to show its window on.
Run this command from a desktop session, or start a virtual display first:
  Xvfb :99 & DISPLAY=:99 $0
MSG
  exit 1
fi
exec build/bin/lumvera-mp3
