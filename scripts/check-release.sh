#!/usr/bin/env bash
# Runs the README's two commands as a new user would, on a clean Debian root made with
# debootstrap (minbase, nothing else installed): scripts/run.sh must build the player and start
# it (on a private Xvfb, installed as its hint says), scripts/test.sh must pass.
#
#   scripts/check-release.sh bookworm|trixie [ROOT]
#
# As root. ROOT (default /var/tmp/lumvera-release/SUITE) is made afresh and removed at the end
# unless LUMVERA_KEEP_ROOT=1. The packages come from the mirror the host's apt already uses
# (LUMVERA_MIRROR overrides it). LUMVERA_CPUS (default 0-3) are the cores the root may use, so
# that it leaves room on a shared machine. The tree is a clean clone of this repository's HEAD.
# Logs and a summary go to ROOT.log/ (LUMVERA_LOG_DIR overrides it).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

suite=${1:-}
case "$suite" in
  bookworm | trixie) ;;
  *) echo "usage: $0 bookworm|trixie [ROOT]" >&2; exit 2 ;;
esac
root=${2:-/var/tmp/lumvera-release/$suite}
logs=${LUMVERA_LOG_DIR:-$root.log}
cpus=${LUMVERA_CPUS:-0-3}
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and the mounts need root" >&2; exit 2; }
case "$root" in
  /var/tmp/* | /tmp/* | /srv/*) ;;
  *) echo "$0: ROOT must lie under /var/tmp, /tmp or /srv: $root" >&2; exit 2 ;;
esac

# The Debian mirror apt already reads, as apt itself resolves its sources.
host_mirror() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 2>/dev/null |
    awk '$2 !~ /-/ && $1 !~ /security/ {print $1; exit}'
}
mirror=${LUMVERA_MIRROR:-$(host_mirror)}
[ -n "$mirror" ] || { echo "$0: no Debian mirror in apt's sources; set LUMVERA_MIRROR" >&2; exit 2; }

command -v debootstrap >/dev/null || apt-get install -y -q debootstrap

mounted=()
cleanup() {
  set +e
  # Whatever still runs inside the root (a server a test left behind) ends first, by its id.
  local pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then
      kill -TERM "$pid" 2>/dev/null
    fi
  done
  sleep 1
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then
      kill -KILL "$pid" 2>/dev/null
    fi
  done
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[$i]}" 2>/dev/null || umount -R -l "${mounted[$i]}"
  done
  if [ "${LUMVERA_KEEP_ROOT:-0}" != 1 ] && [ -d "$root" ]; then
    if findmnt -rn -o TARGET | grep -q -F "$root"; then
      echo "$0: something is still mounted under $root; left in place" >&2
    else
      rm -rf --one-file-system "$root"
    fi
  fi
}
trap cleanup EXIT

mount_in() { # mount_in TARGET MOUNT-ARGS...
  local target=$root$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

if findmnt -rn -o TARGET | grep -q -F "$root"; then
  echo "$0: $root has mounts already; unmount them first" >&2
  exit 1
fi
rm -rf --one-file-system "$root"
mkdir -p "$root" "$logs"
summary=$logs/summary.txt
: >"$summary"
note() { echo "$*" | tee -a "$summary"; }
stamp() { date +%s; }

note "== $suite from $mirror, cores $cpus, tree $(git -C "$repo" rev-parse --short HEAD)"
t0=$(stamp)
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 || {
  note "debootstrap failed, see $logs/debootstrap.log"
  exit 1
}
note "debootstrap: $(($(stamp) - t0)) s"

cp /etc/resolv.conf "$root/etc/resolv.conf"
# A clean clone: only what is committed, none of this tree's build folders.
git clone -q --no-hardlinks "$repo" "$root/src/lumvera-mp3"

mount_in /proc -t proc proc
mount_in /sys -t sysfs -o ro sysfs
mount_in /dev -t tmpfs -o mode=0755,nosuid tmpfs
for node in null zero full random urandom tty; do
  touch "$root/dev/$node"
  mount --bind "/dev/$node" "$root/dev/$node"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
# A pseudo-terminal instance of the root's own, so nothing reaches the host's terminals.
mount_in /dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts
ln -s pts/ptmx "$root/dev/ptmx"
mount_in /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mount_in /tmp -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mount_in /run -t tmpfs -o mode=0755,nosuid,nodev tmpfs

in_root() { # in_root LOG COMMAND: a login shell of a new user's root account in the tree
  local log=$1
  shift
  taskset -c "$cpus" chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "cd /src/lumvera-mp3 && $*" >"$logs/$log" 2>&1
}

status=0
start=$(stamp)
# 1. scripts/run.sh without a display: it builds, then its hint says how to get one.
t0=$(stamp)
rc=0
in_root run-nodisplay.log scripts/run.sh || rc=$?
if [ "$rc" -eq 1 ] && [ -x "$root/src/lumvera-mp3/build/bin/lumvera-mp3" ] &&
  grep -q 'xvfb-run -a scripts/run.sh' "$logs/run-nodisplay.log"; then
  note "run.sh without a display: built, hint given ($(($(stamp) - t0)) s)"
else
  note "run.sh without a display: FAILED (exit $rc), see $logs/run-nodisplay.log"
  status=1
fi
# 2. The hint as written: each of its command lines, the last one under a time limit. The
# player still running when the limit ends it (124) is a start; an exit of its own is not.
hint=$(sed -n '/^Run this command/,$ s/^  \(.*\)$/\1/p' "$logs/run-nodisplay.log")
t0=$(stamp)
rc=0
while IFS= read -r line; do
  case "$line" in
    xvfb-run*) in_root run-display.log "timeout -s TERM 20 $line" || rc=$? ;;
    *) in_root run-hint.log "$line" || { rc=$?; break; } ;;
  esac
done <<<"$hint"
if [ "$rc" -eq 124 ]; then
  note "run.sh on the hint's virtual display: player started and ran 20 s ($(($(stamp) - t0)) s)"
else
  note "run.sh on the hint's virtual display: FAILED (exit $rc), see $logs/run-display.log"
  status=1
fi
# 3. scripts/test.sh, the whole suite.
t0=$(stamp)
rc=0
in_root test.log scripts/test.sh || rc=$?
took=$(($(stamp) - t0))
grep -E 'tests passed|tests failed out of' "$logs/test.log" | sed 's/^/  ctest: /' | tee -a "$summary" || true
grep -E '^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Not Run|Exception)' \
  "$logs/test.log" | sed 's/^/  /' | tee -a "$summary" || true
grep -E '^lintian: ' "$logs/test.log" | sed 's/^/  /' | tee -a "$summary" || true
if [ "$rc" -eq 0 ]; then
  note "test.sh: passed ($took s)"
else
  note "test.sh: FAILED (exit $rc, $took s), see $logs/test.log"
  status=1
fi
note "total: $(($(stamp) - start)) s after debootstrap"
exit $status
