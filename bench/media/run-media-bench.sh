#!/usr/bin/env bash
# Plays the same 30 s MP3 to the sound server with our player, `mpg123 -o pulse` and
# `gst-launch-1.0 playbin`, three rounds interleaved, and prints the
# median CPU seconds (user + system) and peak RSS of each with the ratios to the goals.
# Usage: bench/media/run-media-bench.sh [BUILD_DIR]   (a build with -DLUMVERA_BUILD_BENCH=ON;
# default build-bench). Runs itself under scripts/test-env.sh when no test sound server is up.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build-bench}")
if [ -z "${LUMVERA_TEST_SINK:-}" ]; then
  exec "$root/scripts/test-env.sh" "$0" "$build"
fi
player="$build/bin/lumvera-mediaplay"
[ -x "$player" ] || { echo "no $player: build with -DLUMVERA_BUILD_BENCH=ON" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/lumvera-media-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
track="$work/track30.mp3"
gst-launch-1.0 -q audiotestsrc wave=sine freq=440 num-buffers=300 samplesperbuffer=4410 \
  ! audio/x-raw,rate=44100,channels=2 ! lamemp3enc target=bitrate bitrate=192 cbr=true \
  ! filesink location="$track"

# run NAME COMMAND...: appends "cpu_seconds rss_kb" to $work/NAME: the CPU time to the
# millisecond by the shell's own timing, the peak RSS by GNU time (a small parent, so nothing of
# its own memory counts as the child's).
run() {
  local name=$1; shift
  local TIMEFORMAT='%3U %3S' times
  times=$( { time /usr/bin/time -f %M -o "$work/rss.txt" "$@" >/dev/null 2>"$work/$name.err"; } \
    2>&1 ) || { echo "$name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
  echo "$times $(cat "$work/rss.txt")" | awk '{printf "%.3f %d\n", $1 + $2, $3}' >>"$work/$name"
}

for round in 1 2 3; do
  run lumvera "$player" "$track"
  run mpg123 mpg123 -q -o pulse "$track"
  run playbin gst-launch-1.0 -q playbin uri="file://$track"
done

median() { sort -n -k"$2" "$work/$1" | awk -v c="$2" 'NR==2 {print $c}'; }
printf "%-10s %10s %12s\n" program "CPU s" "peak RSS MB"
for p in lumvera mpg123 playbin; do
  printf "%-10s %10s %12.1f\n" "$p" "$(median $p 1)" "$(echo "$(median $p 2) / 1024" | bc -l)"
done
awk -v lc="$(median lumvera 1)" -v mc="$(median mpg123 1)" \
    -v lr="$(median lumvera 2)" -v pr="$(median playbin 2)" 'BEGIN {
  printf "CPU  lumvera / mpg123  = %.2f (goal <= 1.3)\n", lc / mc
  printf "RSS  lumvera / playbin = %.2f (goal <= 0.4)\n", lr / pr
}'
