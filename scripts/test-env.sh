#!/usr/bin/env bash
# Runs a command with a private virtual display (Xvfb) and a private sound server (PulseAudio
# with a null sink as its default output), each in a runtime folder of its own, and stops both
# afterwards. Usage: scripts/test-env.sh COMMAND [ARG...]
#
# The command sees DISPLAY, XDG_RUNTIME_DIR, PULSE_SERVER, DBUS_SESSION_BUS_ADDRESS (a private
# session bus) and LUMVERA_TEST_SINK (the null sink's name; its monitor source is
# "$LUMVERA_TEST_SINK.monitor").
set -euo pipefail

runtime=$(mktemp -d "${TMPDIR:-/tmp}/lumvera-test-env.XXXXXX")
chmod 700 "$runtime"
xvfb_pid=""
pulse_pid=""
bus_pid=""

cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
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

# Sound server: no autospawn, no user configuration, only the modules the tests need.
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/pulse-state"
export PULSE_COOKIE="$runtime/pulse-cookie"
export LUMVERA_TEST_SINK=lumvera_test
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
cat >"$runtime/pulse.pa" <<PA
load-module module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1
load-module module-null-sink sink_name=$LUMVERA_TEST_SINK sink_properties=device.description=LumveraTest
set-default-sink $LUMVERA_TEST_SINK
PA
cat >"$runtime/client.conf" <<CONF
autospawn = no
CONF
export PULSE_CLIENTCONFIG="$runtime/client.conf"
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
pulseaudio -n -F "$runtime/pulse.pa" --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no --system=no --log-target=file:"$runtime/pulse.log" >/dev/null 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.05
done
if ! pactl info >/dev/null 2>&1; then
  echo "test-env: PulseAudio did not start:" >&2; cat "$runtime/pulse.log" >&2 || true; exit 1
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
