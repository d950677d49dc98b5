#!/usr/bin/env python3
"""Lumvera MP3 side by side with Audacious, Qmmp and mpg123 on the same track, display and
sound server, every program timed from the same moment by this one harness: the command that
opens the file (or the click, for our file list) is started, and the clock runs from just
before it to the first sound at the sink's monitor.

Measures (each one round after round, the players taking turns, so that a busy moment of the
machine falls on all of them alike; min, median and max of the rounds):
  start     start to visible window
  file      start with a file while no player runs, to its first sound
  handover  a file given to the running player from its command line, to its first sound
  click     a double-click on the file in our list, to its first sound (ours only: the peers'
            lists are not where a script can click them the same way)
  firstrun  our double-click to sound right after GStreamer's plug-in registry was made new
            (as after an installation), beside the same with the registry up to date
  play      CPU, peak RSS and peak PSS from the start with the file to the end of the track
  idle      CPU of 30 s paused after playing (every player paused by its own command)

Run inside the test environment:
    scripts/test-env.sh python3 bench/desktop/bench_desktop.py build/bin/lumvera-mp3 \\
        [--floor build/bin/lumvera-floor] [--rounds N] [--only MEASURE ...] [--no-peers]

Qmmp keeps its single-instance socket in the temporary folder (/tmp/qmmp.sock.0 by default,
machine-wide): every program here gets a temporary folder and a home of its own, so no run
hands its file to a player of another run. --only and --no-peers are for quick turns; the
goals are only judged on a full run.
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
MEASURES = ["start", "file", "handover", "click", "firstrun", "play", "idle"]
OURS = "Lumvera MP3"


# --- what /proc tells of a process ----------------------------------------------------------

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


def pss_mb(pid):
    """Proportional set size: shared libraries counted by the share each process has of them,
    so a program that shares Qt with others isn't charged all of it."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class PssWatch:
    """The highest PSS seen while the program runs, looked at every 50 ms."""

    def __init__(self, pid):
        self.pid, self.peak = pid, 0.0

    def look(self):
        try:
            self.peak = max(self.peak, pss_mb(self.pid))
        except (FileNotFoundError, ProcessLookupError):
            pass


def watch_until(cond, watch, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        watch.look()
        got = cond()
        if got:
            return got
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


# --- the programs ---------------------------------------------------------------------------

class Program:
    """A player as this harness starts and drives it. Each gets a home and a temporary folder
    of its own (its settings and single-instance socket stay its own)."""

    def __init__(self, name, env, start, open_file, pause):
        self.name = name
        self.start_cmd, self.open_cmd, self.pause_cmd = start, open_file, pause
        self.home = os.path.join(env.root, "homes", name.replace(" ", "-"))
        os.makedirs(os.path.join(self.home, "tmp"), exist_ok=True)
        self.env = dict(env.env, HOME=self.home, TMPDIR=os.path.join(self.home, "tmp"),
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"))
        self.display = env

    def spawn(self, args, cwd=None, extra=None):
        return subprocess.Popen(args, env=dict(self.env, **(extra or {})), cwd=cwd or self.home,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True)

    def windows(self, pid):
        out = self.display.xdotool("search", "--onlyvisible", "--pid", pid, check_rc=False)
        return out.split()

    def wait_window(self, p, timeout=20, interval=0.003):
        return poll(f"{self.name}'s window", lambda: self.windows(p.pid), timeout=timeout,
                    interval=interval)

    def command(self, args):
        """A command of the player's own that ends (a hand-over, a pause)."""
        return self.spawn(args)


def programs(env, binary, peers):
    ours = Program(OURS, env, [binary], lambda f: [binary, f], [binary, "--pause"])
    result = [ours]
    if peers:
        result += [
            Program("Audacious", env, ["audacious"], lambda f: ["audacious", f],
                    ["audacious", "-u"]),
            Program("Qmmp", env, ["qmmp"], lambda f: ["qmmp", f], ["qmmp", "-u"]),
        ]
    return result


# --- one round of each measure ---------------------------------------------------------------

def settle(mon):
    try:
        mon.wait_silence(timeout=15, quiet=0.3)
    except Failure as e:
        # The next round's first sound is found after its own start anyway.
        print(f"warning: {e}", file=sys.stderr, flush=True)


def start_to_window(prog, folder):
    t = time.monotonic()
    p = prog.spawn(prog.start_cmd, cwd=folder)
    try:
        prog.wait_window(p)
        return time.monotonic() - t
    finally:
        stop(p)


def file_to_sound(prog, track, mon):
    """No player runs; its start with the file, to the first sound."""
    t = time.monotonic()
    p = prog.spawn(prog.open_cmd(track))
    try:
        return mon.wait_sound(t, timeout=15) - t
    finally:
        stop(p)
        settle(mon)


def handover_to_sound(prog, track, folder, mon):
    """The player runs (window up, a second to settle); its command line with the file, to the
    first sound of the running player."""
    p = prog.spawn(prog.start_cmd, cwd=folder)
    try:
        prog.wait_window(p)
        time.sleep(1.0)
        t = time.monotonic()
        remote = prog.command(prog.open_cmd(track))
        heard = mon.wait_sound(t, timeout=15) - t
        remote.wait(15)
        return heard
    finally:
        stop(p)
        settle(mon)


def click_to_sound(env, binary, folder, tracks, mon, extra=None):
    """Our double-click on the track's line, timed from the moment the harness starts the
    click (xdotool's own start-up included, as a peer's command start-up is)."""
    saved = dict(env.env)
    env.env.update(extra or {})
    try:
        with Player(env, binary, folder) as app:
            app.started()
            time.sleep(1.0)
            app.env.xdotool("mousemove", "--window", app.main, *app.file_place(tracks.name, tracks))
            t = time.monotonic()
            app.env.xdotool("click", "--repeat", 2, "--delay", 20, 1)
            return mon.wait_sound(t, timeout=15) - t
    finally:
        env.env.clear()
        env.env.update(saved)
        settle(mon)


def playing(prog, track, mon, seconds):
    """From the start with the file to the end of the track: CPU, peak RSS, peak PSS."""
    t = time.monotonic()
    p = prog.spawn(prog.open_cmd(track))
    try:
        watch = PssWatch(p.pid)
        watch_until(lambda: mon.first_sound(t), watch, 20, "sound")
        end = time.monotonic() + seconds + 15
        while time.monotonic() < end:
            watch.look()
            now = time.monotonic()
            if now - t > seconds * 0.5 and mon.samples(now - 0.5) and \
                    max(abs(s) for s in mon.samples(now - 0.5)) < 100:
                break
            time.sleep(0.05)
        return cpu_seconds(p.pid), peak_rss_mb(p.pid), watch.peak
    finally:
        stop(p)
        settle(mon)


def run_to_end(env, args, mon):
    """A program that plays the track from its command line and ends at its end."""
    t = time.monotonic()
    p = subprocess.Popen(args, env=env.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    watch = PssWatch(p.pid)
    heard = watch_until(lambda: mon.first_sound(t), watch, 15, "sound") - t
    # The peak as the players' is read: from /proc while it runs. wait4's ru_maxrss would also
    # count this script's own pages, which the child holds between fork and exec.
    peak = 0.0
    while os.waitid(os.P_PID, p.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None:
        try:
            peak = max(peak, peak_rss_mb(p.pid))
        except (FileNotFoundError, ProcessLookupError):
            break
        watch.look()
        time.sleep(0.05)
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    settle(mon)
    return heard, usage.ru_utime + usage.ru_stime, peak, watch.peak


def idle_paused(prog, track, mon, seconds):
    """Played, then paused by the player's own command: CPU while it sits there."""
    t = time.monotonic()
    p = prog.spawn(prog.open_cmd(track))
    try:
        mon.wait_sound(t, timeout=20)
        time.sleep(1.0)
        prog.command(prog.pause_cmd).wait(15)
        mon.wait_silence(timeout=10, quiet=0.3)
        time.sleep(2)
        c0 = thread_cpu_seconds(p.pid)
        time.sleep(seconds)
        return (thread_cpu_seconds(p.pid) - c0) / seconds
    finally:
        stop(p)
        settle(mon)


# --- the run ----------------------------------------------------------------------------------

class Track:
    def __init__(self, folder, seconds):
        self.name = "bench-track.mp3"
        self.path = os.path.join(folder, self.name)
        make_tone_mp3(self.path, seconds, 440)

    def index(self, name):
        return 0


def start_dbus(env):
    """A session bus, so that the players' command lines reach their running instance."""
    p = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                          f"--address=unix:dir={env.root}"],
                         env=env.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, start_new_session=True)
    env.env["DBUS_SESSION_BUS_ADDRESS"] = p.stdout.readline().strip()
    env.procs.append(p)


def spread(values, scale):
    v = sorted(x * scale for x in values)
    return v[0], statistics.median(v), v[-1]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("binary")
    ap.add_argument("--rounds", type=int, default=7, help="rounds per measure (at least 5)")
    ap.add_argument("--only", nargs="+", choices=MEASURES, help="run only these measures")
    ap.add_argument("--no-peers", action="store_true", help="measure only Lumvera MP3")
    ap.add_argument("--floor", help="lumvera-floor, measured beside the players while playing")
    ap.add_argument("--track-seconds", type=int, default=30)
    ap.add_argument("--idle-seconds", type=int, default=30)
    args = ap.parse_args()
    parts = [m for m in MEASURES if m in (args.only or MEASURES)]
    binary = os.path.abspath(args.binary)

    def log(msg):
        print(msg, file=sys.stderr, flush=True)

    results = {}  # measure -> program -> [values]

    def add(measure, name, value):
        results.setdefault(measure, {}).setdefault(name, []).append(value)

    # No accessibility bus: it would cost every player some start-up time.
    with Env(private=False, a11y=False) as env:
        env.set_sink_volume(65536)
        start_dbus(env)
        folder = os.path.join(env.root, "music")
        os.makedirs(folder)
        track = Track(folder, args.track_seconds)
        progs = programs(env, binary, not args.no_peers)
        with Monitor(env) as mon:
            try:
                # Every program once before the rounds: caches warm, registries and settings made.
                for prog in progs:
                    file_to_sound(prog, track.path, mon)
                for measure in parts:
                    log(f"{measure} ...")
                    for r in range(args.rounds):
                        if measure == "start":
                            for prog in progs:
                                add("start", prog.name, start_to_window(prog, folder))
                        elif measure == "file":
                            for prog in progs:
                                add("file", prog.name, file_to_sound(prog, track.path, mon))
                            if not args.no_peers:
                                # The first hundred frames (2.6 s) are enough to be heard.
                                heard, *_ = run_to_end(env, ["mpg123", "-q", "-n", "100", track.path],
                                                       mon)
                                add("file", "mpg123", heard)
                        elif measure == "handover":
                            for prog in progs:
                                add("handover", prog.name,
                                    handover_to_sound(prog, track.path, folder, mon))
                        elif measure == "click":
                            add("click", OURS, click_to_sound(env, binary, folder, track, mon,
                                                              {"HOME": progs[0].home}))
                        elif measure == "firstrun":
                            fresh = os.path.join(env.root, f"registry-{r}.bin")
                            warm = os.path.join(env.root, "registry-warm.bin")
                            if r == 0:  # made once, so that the warm rounds find it up to date
                                click_to_sound(env, binary, folder, track, mon, {"GST_REGISTRY": warm})
                            add("firstrun", "new registry",
                                click_to_sound(env, binary, folder, track, mon,
                                               {"GST_REGISTRY": fresh}))
                            add("firstrun", "registry up to date",
                                click_to_sound(env, binary, folder, track, mon,
                                               {"GST_REGISTRY": warm}))
                        elif measure == "play":
                            for prog in progs:
                                cpu, rss, pss = playing(prog, track.path, mon, args.track_seconds)
                                add("cpu", prog.name, cpu)
                                add("rss", prog.name, rss)
                                add("pss", prog.name, pss)
                            extra = []
                            if args.floor:
                                extra.append(("Qt floor", [os.path.abspath(args.floor), track.path]))
                            if not args.no_peers:
                                extra.append(("mpg123", ["mpg123", "-q", track.path]))
                            for name, cmd in extra:
                                heard, cpu, rss, pss = run_to_end(env, cmd, mon)
                                add("cpu", name, cpu)
                                add("rss", name, rss)
                                add("pss", name, pss)
                        elif measure == "idle":
                            for prog in progs:
                                add("idle", prog.name,
                                    idle_paused(prog, track.path, mon, args.idle_seconds))
                        log(f"  round {r + 1} of {args.rounds}")
            except Failure as e:
                log(f"benchmark stopped: {e}; the rounds so far:")
                parts = []

    rows = [
        ("start to visible window", "start", 1000, "ms", "{:.0f}"),
        ("start with a file, no player running, to sound", "file", 1000, "ms", "{:.0f}"),
        ("file to the running player, to sound", "handover", 1000, "ms", "{:.0f}"),
        ("double-click on the file, to sound", "click", 1000, "ms", "{:.0f}"),
        ("first double-click after a new registry", "firstrun", 1000, "ms", "{:.0f}"),
        (f"CPU, start to end of a {args.track_seconds} s MP3", "cpu", 1, "s", "{:.2f}"),
        (f"peak RSS playing a {args.track_seconds} s MP3", "rss", 1, "MB", "{:.1f}"),
        (f"peak PSS playing a {args.track_seconds} s MP3", "pss", 1, "MB", "{:.1f}"),
        (f"CPU idling {args.idle_seconds} s, paused after playing", "idle", 100, "% core",
         "{:.3f}"),
    ]
    print(f"{'measure':50} {'program':22} {'unit':>6} {'min':>9} {'median':>9} {'max':>9}"
          f"  {'ours/this (median)':>18}")
    print("-" * 130)
    for label, key, scale, unit, fmt in rows:
        if key not in results:
            continue
        ours = results[key].get(OURS) or results[key].get("new registry")
        ours_med = statistics.median(ours) if ours else None
        for name, values in results[key].items():
            lo, med, hi = spread(values, scale)
            ratio = ""
            if ours_med is not None and name not in (OURS, "new registry"):
                base = statistics.median(values)
                ratio = f"{ours_med / base:.2f}x" if base > 0 else "-"
            cells = " ".join(f"{fmt.format(v):>9}" for v in (lo, med, hi))
            print(f"{label:50} {name:22} {unit:>6} {cells}  {ratio:>18}")
            label = ""
    print(f"\n{args.rounds} rounds per measure, the programs taking turns in each round; "
          "times from the start of the harness's command (or click) to the first sound at the "
          "monitor; idle: every player paused by its own command after playing.")
    if "firstrun" in results:
        fresh = statistics.median(results["firstrun"]["new registry"])
        warm = statistics.median(results["firstrun"]["registry up to date"])
        print(f"first run: {1000 * (fresh - warm):+.0f} ms against the registry up to date "
              "(median)")
    if set(parts) != set(MEASURES) or args.no_peers:
        return 0 if parts else 2  # a partial run judges no goals
    med = {k: {p: statistics.median(v) for p, v in d.items()} for k, d in results.items()}
    goals = [
        ("file to the running player at most Audacious's time",
         med["handover"][OURS] <= med["handover"]["Audacious"]),
        ("start with a file at most Audacious's time", med["file"][OURS] <= med["file"]["Audacious"]),
        ("first double-click after a new registry within 50 ms of the warm one",
         med["firstrun"]["new registry"] - med["firstrun"]["registry up to date"] <= 0.050),
        ("idle CPU under 0.1 % of a core", med["idle"][OURS] < 0.001),
    ]
    print()
    ok = True
    for text, met in goals:
        print(f"{'met   ' if met else 'MISSED'} {text}")
        ok = ok and met
    return 0 if ok else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as e:
        print(f"benchmark failed: {e}", file=sys.stderr)
        sys.exit(2)
