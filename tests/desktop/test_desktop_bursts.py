#!/usr/bin/env python3
"""Commands faster than a pipeline can follow: a burst of track changes from the keyboard, and
a thousand Play/Pause calls of the media controls at once. The window answers every call
throughout, the last command given is what the player does afterwards, and no box is left.
(How fast each answer comes is measured by bench/desktop/bench_bursts.py, not checked here.)

Usage: test_desktop_bursts.py BINARY BURST_TOOL SCENARIO   (or "all" for every scenario)"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from procs import run_scenarios  # noqa: E402
from harness import Env, Monitor, check, frequency, poll  # noqa: E402
from session import Session, playback_status, started, wait_status  # noqa: E402
from bursts import (LOW, PAIRS, TONES, Folder, burst, key_burst, playing_url,  # noqa: E402
                    probed)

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
            answers = probed(tool, env, 3, lambda: key_burst(app, PAIRS))
            check(answers.replied == 300 and answers.errors == 0,
                  f"{answers.replied} of 300 probes answered, {answers.errors} with an error")
            # The last Return was on the first entry, after an Up.
            poll("the last Return's track playing",
                 lambda: "'Playing'" in playback_status(env) and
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
            wait_status(env, "Playing")
            heard(mon, TONES[LOW], "before the calls")
            for calls, after in ((1000, "Playing"), (1001, "Paused")):
                answers = burst(tool, env, "calls", calls, "PlayPause")
                check(answers.replied == calls and answers.errors == 0,
                      f"{answers.replied} of {calls} PlayPause answered, "
                      f"{answers.errors} with an error")
                wait_status(env, after)
                time.sleep(0.5)
                check(f"'{after}'" in playback_status(env),
                      f"not {after} a moment after {calls} calls")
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
