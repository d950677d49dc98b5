#!/usr/bin/env bash
# Installs, on Debian 12 or 13, what Lumvera MP3 needs to build, run, test and benchmark.
# Only missing packages are installed; as root or through sudo. Without either it prints
# the exact command to run and fails.
set -euo pipefail

# Build and run.
PKGS_RUN=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev qt6-wayland
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio gstreamer1.0-alsa
  gstreamer1.0-tools
  timgm6mb-soundfont
  libasound2-dev alsa-utils libpulse-dev
  libtag1-dev
  pulseaudio pulseaudio-utils
  xdg-utils fonts-dejavu-core fonts-dejavu-extra
)
# The Debian package and its check (scripts/check-package.sh).
PKGS_PACKAGE=(
  dpkg-dev file lintian
)
# Tests, fuzzing, desktop tests and packaging. clang's sanitizer runtimes and libFuzzer come
# in packages named after the release's own clang (see clang_packages); libc6-dbg gives the
# leak check the loader's symbols, which tests/lsan.supp names.
PKGS_TEST=(
  libgtest-dev libgmock-dev
  clang libclang-rt-dev libc6-dbg
  xvfb xdotool x11-utils xauth imagemagick python3 dbus-daemon at-spi2-core libglib2.0-bin
  python3-gi gir1.2-atspi-2.0 orca
  sox
  locales
  pipewire pipewire-bin pipewire-pulse wireplumber
  weston desktop-file-utils appstream shared-mime-info librsvg2-bin man-db
  "${PKGS_PACKAGE[@]}"
  python3-mutagen id3v2 eyed3 playerctl vorbis-tools flac
)
# Benchmarks only: the peers we measure against.
PKGS_BENCH=(
  libbenchmark-dev mpg123 audacious qmmp time
)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  SUDO=none
fi

# The release's default clang (14 on Debian 12, 19 on Debian 13), as the clang package
# depends on it; empty when apt knows no clang.
clang_major() {
  apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' |
    head -n 1
}

# libFuzzer's own package, where the release has one beside clang's runtimes.
clang_packages() {
  local major
  major=$(clang_major)
  if [ -z "$major" ] && [ "${SUDO[*]}" != none ]; then
    # A fresh system has no package lists yet.
    "${SUDO[@]}" apt-get update -q >&2
    major=$(clang_major)
  fi
  [ -n "$major" ] || return 0
  if apt-cache show "libfuzzer-$major-dev" >/dev/null 2>&1; then
    echo "libfuzzer-$major-dev"
  fi
}

want=("${PKGS_RUN[@]}")
case "${1:-run}" in
  run) ;;
  package) want+=("${PKGS_PACKAGE[@]}") ;;
  test) want+=("${PKGS_TEST[@]}") ;;
  bench) want+=("${PKGS_TEST[@]}" "${PKGS_BENCH[@]}") ;;
  *) echo "usage: $0 [run|package|test|bench]" >&2; exit 2 ;;
esac
case "${1:-run}" in
  test | bench) mapfile -t -O "${#want[@]}" want < <(clang_packages) ;;
esac

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# The tests start the player in these languages, which glibc has to have generated.
missing_locales=()
if [ "${1:-run}" = test ] || [ "${1:-run}" = bench ]; then
  for l in de_DE.UTF-8 ru_RU.UTF-8 en_US.UTF-8; do
    locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
  done
fi
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

if [ "${SUDO[*]}" = none ]; then
  echo "These packages or locales are missing: ${missing[*]} ${missing_locales[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  for l in "${missing_locales[@]}"; do echo "  sudo localedef -i ${l%.UTF-8} -f UTF-8 $l" >&2; done
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  echo "Generating the locale $l"
  "${SUDO[@]}" sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
  grep -q "^${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | "${SUDO[@]}" tee -a /etc/locale.gen >/dev/null
done
[ ${#missing_locales[@]} -eq 0 ] || "${SUDO[@]}" locale-gen
