#!/usr/bin/env bash
# Installs what is missing, builds Lumvera MP3 and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DLUMVERA_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  {
    echo "Lumvera MP3 is built (build/bin/lumvera-mp3) but there is no display to show its window on."
    echo "Run this command from a desktop session, or on a virtual display:"
    if ! command -v xvfb-run >/dev/null 2>&1; then
      if [ "$(id -u)" -eq 0 ]; then
        echo "  apt-get install -y xvfb"
      else
        echo "  sudo apt-get install -y xvfb"
      fi
    fi
    echo "  xvfb-run -a $0"
  } >&2
  exit 1
fi
exec build/bin/lumvera-mp3
