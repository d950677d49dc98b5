"""What the burst tests and their benchmark (bench/desktop/bench_bursts.py) share: the folder of
two tones, the key bursts, lumvera-mpris-burst's calls and probes of the media controls. Both
find it beside the tests: they put this folder on sys.path, whether ctest or a hand starts them."""

import os
import subprocess

from harness import Failure, make_tone_mp3
from session import mpris_get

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


def probed(tool, env, seconds, action):
    """PlaybackStatus asked every 10 ms for seconds while action() runs: the answers."""
    probe = subprocess.Popen([tool, "probe", str(seconds)], env=env.env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
    try:
        action()
        out, err = probe.communicate(timeout=seconds + 40)
    finally:
        if probe.poll() is None:
            probe.kill()
            probe.wait()
    if probe.returncode not in (0, 1):
        raise Failure(f"the probe ended with {probe.returncode}: {err.strip()}")
    return Burst(out)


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
