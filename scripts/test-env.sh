#!/usr/bin/env bash
# Runs a command with a private virtual display (Xvfb) and a private sound server with two null
# outputs, the first of them the default, each in a runtime folder of its own, and stops both
# afterwards. Usage: scripts/test-env.sh [--sound-server=pulseaudio|pipewire] COMMAND [ARG...]
# The sound server is PulseAudio unless --sound-server (or LUMVERA_SOUND_SERVER) says pipewire:
# then PipeWire with pipewire-pulse and WirePlumber (on a session bus of its own) serves the
# same socket.
#
# The command sees DISPLAY, XDG_RUNTIME_DIR, PULSE_SERVER, DBUS_SESSION_BUS_ADDRESS (a private
# session bus), LUMVERA_TEST_SINK (the default null sink's name; its monitor source is
# "$LUMVERA_TEST_SINK.monitor"), LUMVERA_TEST_SINK_2 (the other output) and
# LUMVERA_SOUND_SERVER (pulseaudio or pipewire).
set -euo pipefail

sound_server=${LUMVERA_SOUND_SERVER:-pulseaudio}
case "${1:-}" in
  --sound-server=*) sound_server=${1#--sound-server=}; shift ;;
esac
case "$sound_server" in
  pulseaudio|pipewire) ;;
  *) echo "test-env: unknown sound server '$sound_server' (pulseaudio or pipewire)" >&2; exit 2 ;;
esac
export LUMVERA_SOUND_SERVER=$sound_server

runtime=$(mktemp -d "${TMPDIR:-/tmp}/lumvera-test-env.XXXXXX")
chmod 700 "$runtime"
xvfb_pid=""
pulse_pid=""
sound_pids=()
bus_pid=""

cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  # The PipeWire stack goes in the reverse order of its start.
  for ((i = ${#sound_pids[@]} - 1; i >= 0; i--)); do
    kill "${sound_pids[$i]}" 2>/dev/null && wait "${sound_pids[$i]}" 2>/dev/null || true
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Display: Xvfb picks a free display number itself and tells it through -displayfd.
exec 3>"$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$runtime/display" ] && break
  sleep 0.05
done
if [ ! -s "$runtime/display" ]; then
  echo "test-env: Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$(head -n1 "$runtime/display")"

# Sound server: no autospawn, no user configuration, only the outputs the tests need.
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/pulse-state"
export PULSE_COOKIE="$runtime/pulse-cookie"
export LUMVERA_TEST_SINK=lumvera_test
export LUMVERA_TEST_SINK_2=lumvera_test_2
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
cat >"$runtime/client.conf" <<CONF
autospawn = no
CONF
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"

sound_ready() {
  local sinks
  sinks=$(pactl list short sinks 2>/dev/null) || return 1
  grep -qw "$LUMVERA_TEST_SINK" <<<"$sinks" && grep -qw "$LUMVERA_TEST_SINK_2" <<<"$sinks" &&
    [ "$(pactl get-default-sink 2>/dev/null)" = "$LUMVERA_TEST_SINK" ] || return 1
  # On PipeWire the default output is WirePlumber's to keep: wait until it has published one.
  [ "$sound_server" = pulseaudio ] || pw-metadata -n default 2>/dev/null | grep -q default.audio.sink
}

if [ "$sound_server" = pulseaudio ]; then
  cat >"$runtime/pulse.pa" <<PA
load-module module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1
load-module module-null-sink sink_name=$LUMVERA_TEST_SINK sink_properties=device.description=LumveraTest
load-module module-null-sink sink_name=$LUMVERA_TEST_SINK_2 sink_properties=device.description=LumveraTest2
set-default-sink $LUMVERA_TEST_SINK
PA
  pulseaudio -n -F "$runtime/pulse.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --system=no --log-target=file:"$runtime/pulse.log" >/dev/null 2>&1 &
  pulse_pid=$!
  sound_log="$runtime/pulse.log"
else
  # The outputs belong to the graph; the first one's priority makes it WirePlumber's default.
  # They never suspend: PipeWire 1.4 (Debian 13) drops a volume written to a suspended null sink.
  # No real devices, so a machine with a sound card never plays the tests aloud.
  pw_conf="$runtime/pw-config"
  mkdir -p "$pw_conf/pipewire/pipewire.conf.d" "$pw_conf/wireplumber/main.lua.d" \
    "$pw_conf/wireplumber/bluetooth.lua.d" "$pw_conf/wireplumber/wireplumber.conf.d" \
    "$runtime/pw-state"
  sink() {
    cat <<SINK
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "$1" node.description = "$2"
             media.class = "Audio/Sink" audio.position = [ FL FR ]
             node.pause-on-idle = false node.always-process = true
             monitor.channel-volumes = true priority.session = $3 } }
SINK
  }
  {
    echo "context.objects = ["
    sink "$LUMVERA_TEST_SINK" LumveraTest 2000
    sink "$LUMVERA_TEST_SINK_2" LumveraTest2 1000
    echo "]"
  } >"$pw_conf/pipewire/pipewire.conf.d/lumvera.conf"
  printf 'alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n' \
    >"$pw_conf/wireplumber/main.lua.d/51-lumvera.lua"
  echo 'bluez_monitor.enabled = false' >"$pw_conf/wireplumber/bluetooth.lua.d/51-lumvera.lua"
  # The same for WirePlumber 0.5 (Debian 13), which reads SPA-JSON instead of Lua.
  cat >"$pw_conf/wireplumber/wireplumber.conf.d/51-lumvera.conf" <<'WP'
wireplumber.profiles = {
  main = {
    monitor.alsa = disabled
    monitor.alsa-midi = disabled
    monitor.bluez = disabled
    monitor.bluez-midi = disabled
    monitor.v4l2 = disabled
    monitor.libcamera = disabled
  }
}
WP
  sound_log="$runtime/pipewire.log"
  # WirePlumber needs a session bus; the stack gets one of its own, the command keeps its own.
  pw_env=(env XDG_CONFIG_HOME="$pw_conf" XDG_STATE_HOME="$runtime/pw-state"
    DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/pw-bus")
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$runtime/pw-bus" \
    >>"$sound_log" 2>&1 &
  sound_pids+=($!)
  for _ in $(seq 100); do [ -S "$runtime/pw-bus" ] && break; sleep 0.02; done
  "${pw_env[@]}" pipewire >>"$sound_log" 2>&1 &
  sound_pids+=($!)
  # Its clients do not wait for the graph's socket.
  for _ in $(seq 250); do [ -S "$runtime/pipewire-0" ] && break; sleep 0.02; done
  for program in wireplumber pipewire-pulse; do
    "${pw_env[@]}" "$program" >>"$sound_log" 2>&1 &
    sound_pids+=($!)
  done
fi
# Decided once: asking again could catch WirePlumber in the middle of republishing its defaults.
ready=false
for _ in $(seq 200); do
  if sound_ready; then ready=true; break; fi
  sleep 0.05
done
if ! $ready; then
  echo "test-env: the sound server ($sound_server) did not start:" >&2
  cat "$sound_log" >&2 || true
  exit 1
fi

# Session bus: the desktop's own would let tests meet a player the user is running.
dbus-daemon --session --nofork --print-address=4 --address="unix:dir=$runtime" \
  4>"$runtime/bus-address" >/dev/null 2>"$runtime/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
  [ -s "$runtime/bus-address" ] && break
  sleep 0.05
done
if [ ! -s "$runtime/bus-address" ]; then
  echo "test-env: the session bus did not start:" >&2; cat "$runtime/bus.log" >&2; exit 1
fi
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$runtime/bus-address")"

set +e
"$@"
rc=$?
set -e
exit $rc
