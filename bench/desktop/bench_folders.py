#!/usr/bin/env python3
"""The player in big folders and in a folder that changes all the time.

Big folders: start to visible window (the window shows once both lists are filled) in folders
of 1,000, 10,000 and 100,000 files and in an empty one, against lumvera-folder-floor in the same
folder (one readdir pass, a stat of every entry and a sort: the least a listing costs that
doesn't use the entry types readdir gives); the memory at the window beside the empty folder's;
the time per thousand files, which stays the same when the time is linear in the files.

Churn: the player shows a folder of 1,000 files while lumvera-churn creates and deletes files in
it 10,000 times a second; the player's CPU meanwhile, and how long it takes to answer a
question on the session bus (MPRIS PlaybackStatus, answered on the window's thread) against the
same without the churn.

Run inside the test environment:
    scripts/test-env.sh python3 bench/desktop/bench_folders.py build/bin/lumvera-mp3 \\
        --floor build/bin/lumvera-folder-floor --churn build/bin/lumvera-churn [--rounds N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))
sys.path.insert(0, HERE)
from harness import Env, Failure, poll, stop  # noqa: E402
from bench_desktop import pss_mb, start_dbus, thread_cpu_seconds  # noqa: E402

SIZES = [0, 1000, 10000, 100000]
CHURN_RATE = 10000
CHURN_SECONDS = 10


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def make_folder(root, files):
    folder = os.path.join(root, f"files-{files}")
    os.makedirs(folder)
    for i in range(10):
        os.makedirs(os.path.join(folder, f"folder-{i:02d}"))
    for i in range(files):
        os.close(os.open(os.path.join(folder, f"track-{i:06d}.mp3"),
                         os.O_CREAT | os.O_WRONLY, 0o644))
    return folder


def windows(env, pid):
    return env.xdotool("search", "--onlyvisible", "--pid", pid, check_rc=False).split()


def spawn(env, binary, folder):
    return subprocess.Popen([binary], cwd=folder, env=env.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)


def start_in(env, binary, folder):
    """Start to visible window; the memory half a second later."""
    t = time.monotonic()
    p = spawn(env, binary, folder)
    try:
        poll("the window", lambda: windows(env, p.pid), timeout=30, interval=0.003)
        took = time.monotonic() - t
        time.sleep(0.5)
        return took, rss_mb(p.pid), pss_mb(p.pid)
    finally:
        stop(p)


def floor_ms(floor, folder):
    out = subprocess.run([floor, folder], capture_output=True, text=True, check=True).stdout
    return float(out.split()[1]) / 1000


def answer_time(env):
    """One question on the session bus to the player's window thread, with gdbus's own start."""
    t = time.monotonic()
    subprocess.run(["gdbus", "call", "--session", "--dest", "org.mpris.MediaPlayer2.lumvera",
                    "--object-path", "/org/mpris/MediaPlayer2", "--method",
                    "org.freedesktop.DBus.Properties.Get", "org.mpris.MediaPlayer2.Player",
                    "PlaybackStatus"], env=env.env, capture_output=True, check=True, timeout=10)
    return time.monotonic() - t


def answers(env, seconds, every=0.2):
    result = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result.append(answer_time(env))
        time.sleep(every)
    return result


def churn_round(env, binary, folder, churn):
    p = spawn(env, binary, folder)
    try:
        poll("the window", lambda: windows(env, p.pid), timeout=30)
        poll("the player on the bus", lambda: answer_time(env) or True, timeout=10)
        time.sleep(1.0)
        quiet = answers(env, 3)
        c0 = thread_cpu_seconds(p.pid)
        time.sleep(3)
        idle_cpu = (thread_cpu_seconds(p.pid) - c0) / 3
        changer = subprocess.Popen([churn, folder, str(CHURN_RATE), str(CHURN_SECONDS)],
                                   stdout=subprocess.PIPE, text=True)
        time.sleep(1.0)
        c0, t0 = thread_cpu_seconds(p.pid), time.monotonic()
        busy = answers(env, CHURN_SECONDS - 3)
        cpu = (thread_cpu_seconds(p.pid) - c0) / (time.monotonic() - t0)
        done = int(changer.communicate(timeout=30)[0].strip() or 0)
        return {"cpu": cpu, "idle_cpu": idle_cpu, "quiet": quiet, "busy": busy,
                "rate": done / CHURN_SECONDS}
    finally:
        stop(p)


def spread(values, scale=1000):
    v = sorted(x * scale for x in values)
    return v[0], statistics.median(v), v[-1]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("binary")
    ap.add_argument("--floor", required=True, help="lumvera-folder-floor")
    ap.add_argument("--churn", required=True, help="lumvera-churn")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--only", choices=["big", "churn"])
    args = ap.parse_args()
    binary = os.path.abspath(args.binary)

    def log(msg):
        print(msg, file=sys.stderr, flush=True)

    with Env(private=False, a11y=False) as env:
        start_dbus(env)
        ok = True
        if args.only in (None, "big"):
            log("making the folders ...")
            folders = {n: make_folder(env.root, n) for n in SIZES}
            start = {n: [] for n in SIZES}
            floor = {n: [] for n in SIZES}
            rss = {n: [] for n in SIZES}
            pss = {n: [] for n in SIZES}
            for n in SIZES:  # caches warm, the registry made
                start_in(env, binary, folders[n])
                floor_ms(args.floor, folders[n])
            for r in range(args.rounds):
                log(f"big folders, round {r + 1} of {args.rounds}")
                for n in SIZES:
                    took, m, p = start_in(env, binary, folders[n])
                    start[n].append(took)
                    rss[n].append(m)
                    pss[n].append(p)
                    floor[n].append(floor_ms(args.floor, folders[n]))
            empty = statistics.median(start[0])
            print(f"{'files':>8} {'start to window ms (min/med/max)':>34} {'over empty':>11} "
                  f"{'floor ms (min/med/max)':>26} {'start/floor':>12} {'ms per 1k over empty':>21}"
                  f" {'RSS MB':>7} {'PSS MB':>7} {'RSS over empty':>15}")
            for n in SIZES:
                lo, med, hi = spread(start[n])
                flo, fmed, fhi = spread(floor[n])
                over = med - empty * 1000
                per_k = f"{over / (n / 1000):.2f}" if n else "-"
                ratio = f"{med / fmed:.2f}x" if n else "-"
                rmed, pmed = statistics.median(rss[n]), statistics.median(pss[n])
                print(f"{n:>8} {lo:>10.0f} {med:>10.0f} {hi:>10.0f} {over:>11.0f} "
                      f"{flo:>8.1f} {fmed:>8.1f} {fhi:>8.1f} {ratio:>12} {per_k:>21} "
                      f"{rmed:>7.1f} {pmed:>7.1f} {rmed - statistics.median(rss[0]):>15.1f}")
            big = SIZES[-1]
            whole = statistics.median(start[big]) / statistics.median(floor[big])
            memory = statistics.median(rss[big]) - statistics.median(rss[0])
            print(f"\n{args.rounds} rounds, the folders taking turns in each. "
                  f"{big:,} files: start to window {whole:.2f}x the floor, "
                  f"{memory:.1f} MB over the empty folder's RSS")
            for text, met in [(f"{big:,} files within 1.5x the floor", whole <= 1.5),
                              (f"{big:,} files within 20 MB of the empty folder", memory <= 20)]:
                print(f"{'met   ' if met else 'MISSED'} {text}")
                ok = ok and met

        if args.only in (None, "churn"):
            folder = make_folder(env.root, 1000) if args.only == "churn" else folders[1000]
            rounds = [churn_round(env, binary, folder, args.churn) for _ in range(args.rounds)]
            cpu = [r["cpu"] for r in rounds]
            quiet = [a for r in rounds for a in r["quiet"]]
            busy = [a for r in rounds for a in r["busy"]]
            print(f"\nchurn: {statistics.median([r['rate'] for r in rounds]):,.0f} changes a second"
                  f" in a folder of 1,000 files, {args.rounds} rounds")
            print(f"  player CPU, % of a core (min/median/max): "
                  + " / ".join(f"{100 * c:.2f}" for c in spread(cpu, 1)))
            print(f"  player CPU without the churn: "
                  + " / ".join(f"{100 * r['idle_cpu']:.2f}" for r in rounds))
            print(f"  answer on the bus, ms (min/median/max): without churn "
                  + " / ".join(f"{a:.0f}" for a in spread(quiet))
                  + ", with churn " + " / ".join(f"{a:.0f}" for a in spread(busy)))
            for text, met in [("churn: at most 10 % of a core", max(cpu) <= 0.10),
                              ("churn: answers within 100 ms", max(busy) <= 0.100)]:
                print(f"{'met   ' if met else 'MISSED'} {text}")
                ok = ok and met
    return 0 if ok else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as e:
        print(f"benchmark failed: {e}", file=sys.stderr)
        sys.exit(2)
