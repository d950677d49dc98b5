#!/usr/bin/env python3
"""Commands faster than a pipeline can follow: a burst of track changes from the keyboard, and
a thousand Play/Pause calls of the media controls at once. The window answers every call
throughout, the last command given is what the player does afterwards, and no box is left.
(How fast each answer comes is measured by bench/desktop/bench_bursts.py, not checked here.)

Usage: test_desktop_bursts.py BINARY BURST_TOOL SCENARIO   (or "all" for every scenario)"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from procs import run_scenarios  # noqa: E402
from harness import Env, Failure, Monitor, check, frequency, make_tone_mp3, poll  # noqa: E402
from session import Session, mpris_get, started  # noqa: E402

LOW, HIGH = "a-low.mp3", "b-high.mp3"  # as the file list shows them, in this order
TONES = {LOW: 440, HIGH: 880}
PAIRS = 40


class Burst:
    """lumvera-mpris-burst's report: how many calls were answered, with errors, and the time
    of each answer in ms."""

    def __init__(self, out):
        head, *times = out.strip().splitlines()
        fields = dict(part.split("=") for part in head.split())
        self.replied = int(fields["replied"])
        self.errors = int(fields["errors"])
        self.times = [float(t) for t in times]


def burst(tool, env, *args, timeout=60):
    r = subprocess.run([tool, *map(str, args)], env=env.env, capture_output=True, text=True,
                       timeout=timeout)
    if r.returncode not in (0, 1):
        raise Failure(f"{tool} {' '.join(map(str, args))}: {r.returncode} {r.stderr.strip()}")
    return Burst(r.stdout)


def start_probe(tool, env, seconds):
    return subprocess.Popen([tool, "probe", str(seconds)], env=env.env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def end_probe(probe, seconds):
    out, err = probe.communicate(timeout=seconds + 40)
    if probe.returncode not in (0, 1):
        raise Failure(f"the probe ended with {probe.returncode}: {err.strip()}")
    return Burst(out)


def status(env):
    return mpris_get(env, "org.mpris.MediaPlayer2.Player", "PlaybackStatus")


def playing_url(env):
    return mpris_get(env, "org.mpris.MediaPlayer2.Player", "Metadata")


class Folder:
    def __init__(self, env):
        self.dir = os.path.join(env.root, "music")
        os.makedirs(self.dir)
        for name, hz in TONES.items():
            make_tone_mp3(self.path(name), 30, hz)
        self.names = sorted(TONES)

    def path(self, name):
        return os.path.join(self.dir, name)

    def index(self, name):
        return self.names.index(name)


def key_burst(app, pairs):
    """Down and Return, then Up and Return, pairs times over, as fast as a hand on auto-repeat:
    every Return plays the entry it is on."""
    app.env.xdotool("key", "--delay", 5, *(["Down", "Return", "Up", "Return"] * pairs))


def heard(mon, hz, what):
    since = time.monotonic()
    mon.wait_sound(since, timeout=10)
    samples = mon.listen(0.4)
    got = frequency(samples)
    check(abs(got - hz) < hz * 0.05, f"{what}: heard {got:.0f} Hz, not {hz} Hz")


def no_box(app, what):
    time.sleep(0.5)
    check(app.other_windows() == [], f"a box was left after {what}")


def scenario_track_changes(binary, tool):
    """40 quick Down/Up+Return pairs on the file list: every probe of the media controls during
    the burst is answered, and afterwards the entry of the last Return plays, alone."""
    with Env() as env:
        folder = Folder(env)
        with Session(env, binary, folder.dir) as app, Monitor(env) as mon:
            started(app)
            app.file_item(LOW, folder)
            app.wait_title(folder.path(LOW))
            probe = start_probe(tool, env, 3)
            key_burst(app, PAIRS)
            answers = end_probe(probe, 3)
            check(answers.replied == 300 and answers.errors == 0,
                  f"{answers.replied} of 300 probes answered, {answers.errors} with an error")
            # The last Return was on the first entry, after an Up.
            poll("the last Return's track playing",
                 lambda: "'Playing'" in status(env) and
                 "file://" + folder.path(LOW) in playing_url(env), timeout=10)
            app.wait_title(folder.path(LOW))
            heard(mon, TONES[LOW], "after the burst")
            no_box(app, "the burst of track changes")


def scenario_play_pause(binary, tool):
    """1000 PlayPause calls at once on a playing track, then 1001: every call is answered, the
    track plays after an even number and is paused after an odd one, and no box is left."""
    with Env() as env:
        folder = Folder(env)
        with Session(env, binary, folder.dir) as app, Monitor(env) as mon:
            started(app)
            app.file_item(LOW, folder, clicks=2)
            poll("Playing", lambda: "'Playing'" in status(env), timeout=10)
            heard(mon, TONES[LOW], "before the calls")
            for calls, after in ((1000, "Playing"), (1001, "Paused")):
                answers = burst(tool, env, "calls", calls, "PlayPause")
                check(answers.replied == calls and answers.errors == 0,
                      f"{answers.replied} of {calls} PlayPause answered, "
                      f"{answers.errors} with an error")
                poll(after, lambda: f"'{after}'" in status(env), timeout=10)
                time.sleep(0.5)
                check(f"'{after}'" in status(env), f"not {after} a moment after {calls} calls")
            mon.wait_silence(timeout=5)
            # And the track is where it was paused: Play goes on from there.
            answers = burst(tool, env, "calls", 1, "Play")
            check(answers.replied == 1 and answers.errors == 0, "Play not answered")
            heard(mon, TONES[LOW], "after Play")
            no_box(app, "the PlayPause calls")


SCENARIOS = {
    "track_changes": scenario_track_changes,
    "play_pause": scenario_play_pause,
}


def main(argv):
    if len(argv) != 4 or (argv[3] not in SCENARIOS and argv[3] != "all"):
        print(__doc__, file=sys.stderr)
        return 2
    binary, tool = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    return run_scenarios(SCENARIOS, argv[3], lambda scenario: scenario(binary, tool))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
