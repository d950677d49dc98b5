#!/usr/bin/env python3
"""How fast the running player answers while commands come faster than a pipeline follows,
on a private display and sound server, every figure taken from outside the program:

  keys     40 quick Down/Up+Return pairs on the file list (each Return plays its entry), while
           the media controls' PlaybackStatus is asked every 10 ms: the time of each answer
           (the window's thread answers the bus, so a held window shows as a late answer), and
           the time from the last key to the sound of the last Return's track at the monitor
  calls    1000 MPRIS PlayPause calls sent at once over one connection on a playing track:
           each call's time from its sending to its reply; then 1001 more, which end paused:
           the time from the last reply until the monitor falls silent (what the output still
           carries out after the calls are answered)

Each measure is taken round after round (min, median and max of the rounds' figures). The
goal: every answer within 200 ms.

Run inside the test environment:
    scripts/test-env.sh python3 bench/desktop/bench_bursts.py build/bin/lumvera-mp3 \\
        build/bin/lumvera-mpris-burst [--rounds N]
"""

import argparse
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))
from harness import Env, Monitor  # noqa: E402
from session import Session, started, wait_status  # noqa: E402
from bursts import HIGH, LOW, PAIRS, TONES, Folder, burst, key_burst, probed  # noqa: E402


def keys_round(binary, tool):
    with Env() as env:
        folder = Folder(env)
        with Session(env, binary, folder.dir) as app, Monitor(env) as mon:
            started(app)
            app.file_item(HIGH, folder, clicks=2)  # something else plays before the burst
            wait_status(env, "Playing")
            app.file_item(LOW, folder)
            app.wait_title(folder.path(LOW))
            mon.wait_silence(timeout=5)
            heard = {}

            def keys():
                time.sleep(0.2)
                key_burst(app, PAIRS)
                last_key = time.monotonic()
                heard["after"] = mon.wait_sound(last_key, timeout=10) - last_key

            answers = probed(tool, env, 3, keys)
            return answers.times, heard["after"] * 1000


def calls_round(binary, tool):
    with Env() as env:
        folder = Folder(env)
        with Session(env, binary, folder.dir) as app, Monitor(env) as mon:
            started(app)
            app.file_item(LOW, folder, clicks=2)
            wait_status(env, "Playing")
            mon.wait_sound(time.monotonic() - 1, timeout=10)
            answers = burst(tool, env, "calls", 1000, "PlayPause")
            burst(tool, env, "calls", 1001, "PlayPause")
            replied = time.monotonic()
            silent = mon.wait_silence(timeout=30, quiet=0.3)
            return answers.times, answers.replied, answers.errors, (silent - replied) * 1000


def spread(values):
    return f"{min(values):7.1f} {statistics.median(values):7.1f} {max(values):7.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("tool")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    binary, tool = os.path.abspath(args.binary), os.path.abspath(args.tool)

    figures = {}

    def add(name, value):
        figures.setdefault(name, []).append(value)

    for r in range(args.rounds):
        times, to_sound = keys_round(binary, tool)
        add("keys: probe answer, max (ms)", max(times))
        add("keys: probe answer, median (ms)", statistics.median(times))
        add("keys: last key to sound (ms)", to_sound)
        times, replied, errors, to_silence = calls_round(binary, tool)
        add("calls: PlayPause answer, max (ms)", max(times))
        add("calls: PlayPause answer, median (ms)", statistics.median(times))
        add("calls: answered of 1000", replied - errors)
        add("calls: 1001 more, last reply to silence (ms)", max(0.0, to_silence))
        print(f"round {r + 1}/{args.rounds} done", file=sys.stderr)

    print(f"{'measure':40} {'min':>7} {'median':>7} {'max':>7}")
    for name, values in figures.items():
        print(f"{name:40} {spread(values)}")
    print(f"(440 Hz track {LOW}, 880 Hz {HIGH}: {TONES})")


if __name__ == "__main__":
    main()
