#!/usr/bin/env python3
"""Lumvera MP3 side by side with Audacious, Qmmp and mpg123 on the same track, display and
sound server: start to visible window, click to first sound, CPU and peak memory while a 30 s
MP3 plays, CPU while idling with a track open. Prints a table with the ratios.

Run inside the test environment:
    scripts/test-env.sh python3 bench/desktop/bench_desktop.py build/bin/lumvera-mp3 [--runs N]
        [--only start|sound|play|idle ...] [--no-peers] [--floor build-bench/bin/lumvera-floor]

--floor adds lumvera-floor's CPU and memory for the same track: a Qt 6 window with one line of
text playing through the same media layer, the least any player built this way can cost.

--only and --no-peers are for quick turns while working on one measure; the goals are only
judged on a full run.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))
from harness import Env, Failure, Monitor, make_tone_mp3, poll, stop  # noqa: E402
from test_desktop import Player  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")
TRACK_SECONDS = 30
IDLE_SECONDS = 30


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime, stime


def thread_cpu_seconds(pid):
    """CPU time of the live threads, in nanoseconds' resolution (the scheduler's own count):
    clock ticks are too coarse for an idle program."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total / 1e9


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def visible_windows(env, pid):
    out = env.xdotool("search", "--onlyvisible", "--pid", pid, check_rc=False)
    return out.split()


class Peer:
    """A player started from its command line."""

    def __init__(self, name, start, play, pause):
        self.name, self.start_cmd, self.play_cmd, self.pause_cmd = name, start, play, pause

    def spawn(self, env, args):
        return subprocess.Popen(args, env=env.env, cwd=env.home, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)


PEERS = [
    Peer("Audacious", ["audacious"], lambda f: ["audacious", "-p", f], ["audacious", "-u"]),
    Peer("Qmmp", ["qmmp"], lambda f: ["qmmp", f], ["qmmp", "-u"]),
]


def start_dbus(env):
    """A session bus, so that the peers' command line reaches the running instance."""
    if not shutil.which("dbus-daemon"):
        return None
    p = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                          f"--address=unix:dir={env.root}"],
                         env=env.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, start_new_session=True)
    env.env["DBUS_SESSION_BUS_ADDRESS"] = p.stdout.readline().strip()
    env.procs.append(p)
    return p


# --- Lumvera MP3 -----------------------------------------------------------------------------

def ours_start(env, binary, folder):
    t = time.monotonic()
    app = Player(env, binary, folder)
    try:
        app.wait_window(timeout=20, interval=0.003)
        return time.monotonic() - t
    finally:
        app.stop()


def ours_click_to_sound(env, binary, folder, tracks, mon):
    with Player(env, binary, folder) as app:
        app.started()
        time.sleep(0.5)
        app.env.xdotool("mousemove", "--window", app.main, *app.file_place(tracks.name, tracks))
        t = time.monotonic()
        app.env.xdotool("click", "--repeat", 2, "--delay", 20, 1)
        t_click = time.monotonic()  # the second press leaves xdotool just before it returns
        heard = mon.wait_sound(t, timeout=10)
        return heard - t_click


def ours_playing(env, binary, folder, tracks, mon):
    with Player(env, binary, folder) as app:
        app.started()
        t = time.monotonic()
        app.file_item(tracks.name, tracks, clicks=2)
        mon.wait_sound(t, timeout=10)
        mon.wait_silence(timeout=TRACK_SECONDS + 15, quiet=0.5)
        return cpu_seconds(app.proc.pid), peak_rss_mb(app.proc.pid)


def ours_idle(env, binary, folder, tracks):
    with Player(env, binary, folder) as app:
        app.started()
        app.file_item(tracks.name, tracks)
        app.wait_title(os.path.join(folder, tracks.name))
        time.sleep(2)
        c0 = thread_cpu_seconds(app.proc.pid)
        time.sleep(IDLE_SECONDS)
        return (thread_cpu_seconds(app.proc.pid) - c0) / IDLE_SECONDS


# --- the peers ------------------------------------------------------------------------------

def peer_start(env, peer):
    t = time.monotonic()
    p = peer.spawn(env, peer.start_cmd)
    try:
        poll(f"{peer.name}'s window", lambda: visible_windows(env, p.pid), timeout=20,
             interval=0.003)
        return time.monotonic() - t
    finally:
        stop(p)


def peer_click_to_sound(env, peer, track, mon):
    """With the player running, its command line asks it to play the track."""
    p = peer.spawn(env, peer.start_cmd)
    try:
        poll(f"{peer.name}'s window", lambda: visible_windows(env, p.pid), timeout=20)
        time.sleep(1.0)
        t = time.monotonic()
        remote = peer.spawn(env, peer.play_cmd(track))
        heard = mon.wait_sound(t, timeout=10)
        remote.wait(10)
        return heard - t
    finally:
        stop(p)
        mon.wait_silence(timeout=10)


def peer_playing(env, peer, track, mon):
    t = time.monotonic()
    p = peer.spawn(env, peer.play_cmd(track))
    try:
        mon.wait_sound(t, timeout=20)
        mon.wait_silence(timeout=TRACK_SECONDS + 15, quiet=0.5)
        return cpu_seconds(p.pid), peak_rss_mb(p.pid)
    finally:
        stop(p)


def peer_idle(env, peer, track, mon):
    """Paused with the track open."""
    t = time.monotonic()
    p = peer.spawn(env, peer.play_cmd(track))
    try:
        mon.wait_sound(t, timeout=20)
        peer.spawn(env, peer.pause_cmd).wait(10)
        mon.wait_silence(timeout=10)
        time.sleep(2)
        c0 = thread_cpu_seconds(p.pid)
        time.sleep(IDLE_SECONDS)
        return (thread_cpu_seconds(p.pid) - c0) / IDLE_SECONDS
    finally:
        stop(p)


def mpg123_playing(env, track, mon):
    return run_to_end(env, ["mpg123", "-q", track], mon)


def run_to_end(env, args, mon):
    """A program that plays the track from its command line and exits at the end: time to
    first sound, CPU seconds and peak RSS."""
    t = time.monotonic()
    p = subprocess.Popen(args, env=env.env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    heard = mon.wait_sound(t, timeout=10)
    # The peak as the players' is read: from /proc while it runs. wait4's ru_maxrss would also
    # count this script's own pages, which the child holds between fork and exec.
    peak = 0.0
    while os.waitid(os.P_PID, p.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
        try:
            peak = max(peak, peak_rss_mb(p.pid))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.05)
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    return heard - t, usage.ru_utime + usage.ru_stime, peak


# --- the run --------------------------------------------------------------------------------

class Track:
    def __init__(self, folder):
        self.name = "bench-30s.mp3"
        self.path = os.path.join(folder, self.name)
        make_tone_mp3(self.path, TRACK_SECONDS, 440)

    def index(self, name):
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("binary")
    ap.add_argument("--runs", type=int, default=9, help="starts per player (median is shown)")
    ap.add_argument("--only", nargs="+", choices=["start", "sound", "play", "idle"],
                    help="run only these measures")
    ap.add_argument("--no-peers", action="store_true", help="measure only Lumvera MP3")
    ap.add_argument("--floor", help="lumvera-floor, measured beside the players while playing")
    args = ap.parse_args()
    parts = set(args.only or ["start", "sound", "play", "idle"])
    peers = [] if args.no_peers else PEERS
    binary = os.path.abspath(args.binary)

    def log(msg):
        print(msg, file=sys.stderr, flush=True)

    results = {}
    # No accessibility bus: it would cost every player some start-up time.
    with Env(private=False, a11y=False) as env:
        env.set_sink_volume(65536)
        start_dbus(env)
        folder = os.path.join(env.root, "music")
        os.makedirs(folder)
        tracks = Track(folder)

        if "start" in parts:
            log("start to window ...")
            ours_start(env, binary, folder)  # warm the caches
            for peer in peers:
                peer_start(env, peer)
            # Taking turns, so that a busy moment of the machine falls on every player alike.
            results["start"] = {"Lumvera MP3": []} | {peer.name: [] for peer in peers}
            for _ in range(args.runs):
                results["start"]["Lumvera MP3"].append(ours_start(env, binary, folder))
                for peer in peers:
                    results["start"][peer.name].append(peer_start(env, peer))

        with Monitor(env) as mon:
            if "sound" in parts:
                log("click to sound ...")
                results["sound"] = {"Lumvera MP3": [
                    ours_click_to_sound(env, binary, folder, tracks, mon) for _ in range(3)]}
                for peer in peers:
                    results["sound"][peer.name] = [
                        peer_click_to_sound(env, peer, tracks.path, mon) for _ in range(3)]
            if "play" in parts:
                log("playing 30 s ...")
                cpu, rss = ours_playing(env, binary, folder, tracks, mon)
                results["cpu"] = {"Lumvera MP3": [cpu]}
                results["rss"] = {"Lumvera MP3": [rss]}
                for peer in peers:
                    cpu, rss = peer_playing(env, peer, tracks.path, mon)
                    results["cpu"][peer.name] = [cpu]
                    results["rss"][peer.name] = [rss]
                if args.floor:
                    _, cpu, rss = run_to_end(env, [os.path.abspath(args.floor), tracks.path], mon)
                    results["cpu"]["Qt floor"] = [cpu]
                    results["rss"]["Qt floor"] = [rss]
                if peers:
                    sound, cpu, rss = mpg123_playing(env, tracks.path, mon)
                    results.setdefault("sound", {})["mpg123"] = [sound]
                    results["cpu"]["mpg123"] = [cpu]
                    results["rss"]["mpg123"] = [rss]
            if "idle" in parts:
                log("idle 30 s ...")
                results["idle"] = {"Lumvera MP3": [ours_idle(env, binary, folder, tracks)]}
                for peer in peers:
                    results["idle"][peer.name] = [peer_idle(env, peer, tracks.path, mon)]

    rows = [
        ("start to visible window", "start", 1000, "ms", "{:.0f}"),
        ("click (peers: command) to first sound", "sound", 1000, "ms", "{:.0f}"),
        (f"CPU, start to end of a {TRACK_SECONDS} s MP3", "cpu", 1, "s", "{:.2f}"),
        (f"peak RSS playing a {TRACK_SECONDS} s MP3", "rss", 1, "MB", "{:.1f}"),
        (f"CPU idling {IDLE_SECONDS} s, track open", "idle", 100, "% core", "{:.3f}"),
    ]
    players = ["Lumvera MP3", "Audacious", "Qmmp", "mpg123", "Qt floor"]
    head = f"{'measure':42} {'unit':>6} " + " ".join(f"{p:>11}" for p in players)
    head += "  ours/Aud  ours/Qmmp  ours/mpg123  ours/floor"
    print(head)
    print("-" * len(head))
    for label, key, scale, unit, fmt in rows:
        if "Lumvera MP3" not in results.get(key, {}):
            continue
        med = {p: statistics.median(v) * scale for p, v in results[key].items()}
        cells = " ".join(f"{fmt.format(med[p]) if p in med else '-':>11}" for p in players)
        ratios = []
        for p in players[1:]:
            if p in med and med[p] > 0:
                ratios.append(f"{med['Lumvera MP3'] / med[p]:.2f}")
            else:
                ratios.append("-")
        print(f"{label:42} {unit:>6} {cells}  {ratios[0]:>8}  {ratios[1]:>9}  {ratios[2]:>11}"
              f"  {ratios[3]:>10}")
    print(f"\nmedians; starts: {args.runs} runs each, click to sound: 3 runs each (mpg123: "
          "its start with the file), CPU and RSS: one run each, from start to the end of "
          "the track; idle: ours with a track opened, peers with the track paused.")
    if parts != {"start", "sound", "play", "idle"} or not peers:
        return 0  # a partial run judges no goals
    ok = True
    med = {k: {p: statistics.median(v) for p, v in d.items()} for k, d in results.items()}
    goals = [
        ("start at least as fast as Audacious", med["start"]["Lumvera MP3"]
         <= med["start"]["Audacious"]),
        ("click to sound at least as fast as Audacious", med["sound"]["Lumvera MP3"]
         <= med["sound"]["Audacious"]),
        ("CPU while playing no more than Audacious", med["cpu"]["Lumvera MP3"]
         <= med["cpu"]["Audacious"]),
        ("RSS while playing no more than Audacious", med["rss"]["Lumvera MP3"]
         <= med["rss"]["Audacious"]),
        ("idle CPU under 0.1 % of a core", med["idle"]["Lumvera MP3"] < 0.001),
    ]
    print()
    for text, met in goals:
        print(f"{'met ' if met else 'MISSED'} {text}")
        ok = ok and met
    return 0 if ok else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as e:
        print(f"benchmark failed: {e}", file=sys.stderr)
        sys.exit(2)
