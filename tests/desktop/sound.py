"""Sound for the desktop tests: the null sink's monitor recorded as samples, and test tracks
made with sox and GStreamer."""

import array
import math
import os
import subprocess
import threading
import time

from procs import SINK, Stoppable, poll, run, stop

class Monitor(Stoppable):
    """Records the null sink's monitor for as long as it runs; each block of samples keeps the
    time it arrived, so a test can ask what was heard since a moment."""

    RATE = 44100

    def __init__(self, env):
        self.env = env
        self.blocks = []  # (arrival time, samples)
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le", f"--rate={self.RATE}",
             "--channels=1", "--latency-msec=10"],
            env=env.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        poll("the monitor recording", lambda: self.blocks, timeout=10)

    def _read(self):
        rest = b""
        while True:
            chunk = self.proc.stdout.read1(4096)
            if not chunk:
                return
            now = time.monotonic()
            chunk = rest + chunk
            cut = len(chunk) - len(chunk) % 2
            rest = chunk[cut:]
            a = array.array("h")
            a.frombytes(chunk[:cut])
            with self.lock:
                self.blocks.append((now, a))

    def samples(self, since, until=None):
        with self.lock:
            picked = [a for t, a in self.blocks if t >= since and (until is None or t <= until)]
        out = array.array("h")
        for a in picked:
            out.extend(a)
        return out

    def first_sound(self, since, threshold=500, window=441):
        """Arrival time of the first 10 ms block after since whose RMS passes threshold."""
        with self.lock:
            blocks = [(t, a) for t, a in self.blocks if t >= since]
        for t, a in blocks:
            for i in range(0, len(a), window):
                if rms(a[i:i + window]) > threshold:
                    return t
        return None

    def wait_sound(self, since, timeout=10, threshold=500):
        return poll("sound at the sink's monitor",
                    lambda: self.first_sound(since, threshold), timeout)

    def wait_silence(self, timeout=10, quiet=0.4, threshold=100):
        """Waits until the monitor has been quiet for `quiet` seconds; returns when it began."""
        def quiet_now():
            now = time.monotonic()
            s = self.samples(now - quiet)
            if len(s) >= self.RATE * quiet * 0.8 and rms(s) < threshold:
                return now - quiet
            return None
        return poll("silence at the sink's monitor", quiet_now, timeout, interval=0.05)

    def listen(self, seconds):
        """What arrives in the next seconds."""
        start = time.monotonic()
        time.sleep(seconds)
        return self.samples(start)


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def frequency(samples, rate=Monitor.RATE):
    """Rough frequency from the rising zero crossings."""
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if a < 0 <= b)
    return crossings * rate / max(len(samples), 1)


# --- the tracks a test plays --------------------------------------------------------------

def make_wav(path, segments, rate=44100):
    """A WAV of sine segments [(seconds, Hz or 0 for silence)], written with sox."""
    parts = []
    for seconds, hz in segments:
        p = path + f".part{len(parts)}.wav"
        if hz:
            run(["sox", "-n", "-r", str(rate), "-c", "2", "-b", "16", p, "synth", str(seconds),
                 "sine", str(hz), "vol", "0.5"])
        else:
            run(["sox", "-n", "-r", str(rate), "-c", "2", "-b", "16", p, "trim", "0",
                 str(seconds)])
        parts.append(p)
    if len(parts) == 1:
        os.replace(parts[0], path)
    else:
        run(["sox", *parts, path])
        for p in parts:
            os.remove(p)


def make_mp3(path, segments):
    """An MP3 of the segments, encoded with GStreamer's LAME encoder."""
    wav = path + ".src.wav"
    make_wav(wav, segments)
    run(["gst-launch-1.0", "-q", "filesrc", f"location={wav}", "!", "wavparse", "!",
         "audioconvert", "!", "lamemp3enc", "target=bitrate", "bitrate=128", "!", "id3v2mux",
         "!", "filesink", f"location={path}"], timeout=60)
    os.remove(wav)


def make_tone_mp3(path, seconds, hz=440):
    """A plain tone straight from audiotestsrc, encoded with LAME."""
    buffers = int(seconds * 44100 / 1024) + 1
    run(["gst-launch-1.0", "-q", "audiotestsrc", "wave=sine", f"freq={hz}", "volume=0.5",
         f"num-buffers={buffers}", "samplesperbuffer=1024", "!",
         "audio/x-raw,rate=44100,channels=2", "!", "audioconvert", "!", "lamemp3enc", "!",
         "filesink", f"location={path}"], timeout=60)
