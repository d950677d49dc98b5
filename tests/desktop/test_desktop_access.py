#!/usr/bin/env python3
"""The player for a person who uses the keyboard and a screen reader: the real program on a
virtual display with a real sound server, driven with xdotool, heard through the accessibility
bus as a screen reader hears it (reader.py), checked by what reaches the speakers, the system
volume and the pixels on the screen.

Usage: test_desktop_access.py BINARY READER_PYTHON SCENARIO
(READER_PYTHON: an interpreter with the AT-SPI GObject bindings; SCENARIO: one of the names in
SCENARIOS, or "all")"""

import errno
import json
import os
import re
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Env, Failure, Image, Monitor, check, poll, run, stop  # noqa: E402
from procs import Stoppable, run_scenarios  # noqa: E402
from test_desktop import PLACE, Player, Tracks, hears, silent  # noqa: E402

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reader.py")
READER_PYTHON = sys.executable

VOLUME_MAX = 65536
STEP = VOLUME_MAX // 10
TIME_LABEL = (208, 280, 41, 21)  # in the client area
TITLE_VALUE = (64, 304, 329, 21)
BAR_AROUND = (77, 445, 319, 23)  # the volume bar with the focus frame's reach
LINK = (104, 480, 193, 21)
LONG_TITLE = "A Night Train to Lisbon Across the Border at the Very End of the Summer"


class Reader(Stoppable):
    """The screen reader's ear on the program with this process id: every event it hears, in
    order, as dictionaries (event, role, name, value)."""

    def __init__(self, env, pid):
        self.heard = []
        self.lock = threading.Lock()
        self.proc = subprocess.Popen([READER_PYTHON, READER, str(pid)], env=env.env,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True, start_new_session=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        poll("the screen reader to listen", lambda: self.since(0, "ready"), timeout=15)

    def _read(self):
        for line in self.proc.stdout:
            try:
                said = json.loads(line)
            except ValueError:
                continue
            with self.lock:
                self.heard.append(said)

    def mark(self):
        with self.lock:
            return len(self.heard)

    def since(self, mark, event=None):
        with self.lock:
            return [e for e in self.heard[mark:] if event is None or e["event"] == event]

    def focus_since(self, mark):
        return [(e["role"], e["name"]) for e in self.since(mark, "object:state-changed:focused")]

    def entry_heard(self, mark, name):
        """The list entry was spoken: focused itself, or as the selected entry of its list when
        the list takes the focus."""
        return ("list item", name) in self.focus_since(mark) or any(
            e.get("selected") == name for e in self.since(mark, "object:state-changed:focused"))

    def wait_focus(self, mark, role, name, timeout=5):
        """The last focus heard since mark is on (role, name)."""
        try:
            return poll(f"the focus on the {role} {name!r}",
                        lambda: (self.focus_since(mark) or [None])[-1] == (role, name),
                        timeout=timeout, interval=0.02)
        except Failure:
            raise Failure(f"the focus went to {self.focus_since(mark)}, expected the {role} "
                          f"{name!r}")


class Orca(Stoppable):
    """The Orca screen reader on the test's desktop, with preferences of its own and no speech
    synthesiser: what it would say is read from its debug log ("SPEECH OUTPUT: '...'"), which
    it writes whether a synthesiser answers or not. The log goes to a terminal, so that Orca
    writes it line by line rather than in blocks."""

    def __init__(self, env):
        prefs = os.path.join(env.root, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        self.turn = orca_turn()
        self.lines = []
        self.lock = threading.Lock()
        master, slave = os.openpty()
        # No synthesiser: Speech Dispatcher is neither reached (an address of our own) nor
        # started (no command to start it), so Orca says everything to its log alone, starts in
        # a second and leaves no daemon behind.
        quiet = dict(env.env, SPEECHD_ADDRESS="unix_socket:" + os.path.join(env.root, "speechd"),
                     SPEECHD_CMD=os.path.join(env.root, "no-speech-dispatcher"))
        self.proc = subprocess.Popen(["orca", "-u", prefs, "--debug-file", os.ttyname(slave)],
                                     env=quiet, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
        # Held open until Orca ends: a terminal whose every end is closed reads as an error.
        self.slave = slave
        self.thread = threading.Thread(target=self._read, args=(master,), daemon=True)
        self.thread.start()
        try:
            poll("Orca to start", self._started, timeout=60)
        except Failure:
            self.stop()
            raise

    def _started(self):
        if "Screen reader on" in " ".join(self.said()):
            return True
        if self.proc.poll() is not None:
            raise Failure(f"Orca ended as it started (exit {self.proc.returncode})")
        return False

    def _read(self, master):
        with os.fdopen(master, "rb", buffering=0) as f:
            pending = b""
            while True:
                try:
                    chunk = f.read(65536)
                except OSError:  # Orca ended: the terminal is gone
                    return
                if not chunk:
                    return
                pending += chunk
                *done, pending = pending.split(b"\n")
                with self.lock:
                    self.lines.extend(line.decode(errors="replace").rstrip("\r") for line in done)

    def stop(self):
        super().stop()
        if self.slave is not None:
            os.close(self.slave)
            self.slave = None
        self.turn.close()

    def said(self):
        with self.lock:
            return [m.group(1) for m in
                    (re.search(r"SPEECH OUTPUT: '(.*?)' ?\{", line) for line in self.lines) if m]

    def mark(self):
        return len(self.said())

    def since(self, mark):
        return self.said()[mark:]

    def wait_for(self, mark, text, timeout=10):
        """What Orca said since mark, once it holds text (utterances joined by blanks)."""
        try:
            return poll(f"Orca to say {text!r}",
                        lambda: (lambda said: text in said and said)(" ".join(self.since(mark))),
                        timeout=timeout)
        except Failure:
            raise Failure(f"Orca said {self.since(mark)}, nothing with {text!r}")

    def wait_for_words(self, mark, *parts, timeout=10):
        """What Orca said since mark, once it holds the words of parts one after the other. Only
        the words and the roles count: Orca 43 says "Drive combo box. /" and "Play push button",
        Orca 47 and later "Drive combo box /." and "Play button.", the same to a listener."""
        wanted = [w for part in parts for w in words(part)]

        def heard():
            said = words(" ".join(self.since(mark)))
            return any(said[i:i + len(wanted)] == wanted for i in range(len(said)))
        try:
            return poll(f"Orca to say {' '.join(parts)!r}", heard, timeout=timeout)
        except Failure:
            raise Failure(f"Orca said {self.since(mark)}, not the words {wanted}")


def words(text):
    """The blank-separated words of text, without the stops and commas a reader puts between
    the parts of what it says ("/." and "/" are the same word; "(*.*)" keeps its dots), and a
    push button named a button, as newer readers name it."""
    said = [w.rstrip(".,;:") or w for w in text.split()]
    return [w for i, w in enumerate(said)
            if not (w == "push" and said[i + 1:i + 2] == ["button"])]


def volume_of(path):
    """The mount point that holds path: the drive the browser shows for it."""
    path = os.path.realpath(path)
    while not os.path.ismount(path):
        path = os.path.dirname(path)
    return path


def orca_turn(timeout=120):
    """This test's turn to run Orca, held until the socket it gives back is closed. Orca runs
    once per user on the whole machine: one started while another runs, for another test of
    this user or in a chroot beside this one, ends at once. The turn is an abstract socket's
    name, which every root on the machine sees, so only one Orca test starts at a time; an
    Orca that is none of ours is waited for as well."""
    turn = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    deadline = time.monotonic() + timeout
    while True:
        try:
            turn.bind(f"\0lumvera-mp3-orca-test-{os.getuid()}")
            break
        except OSError as e:
            if e.errno != errno.EADDRINUSE:
                turn.close()
                raise
            if time.monotonic() > deadline:
                turn.close()
                raise Failure(f"another Orca test held the screen reader for {timeout} s")
            time.sleep(0.2)

    def others():
        r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
        return r.stdout.split()
    try:
        poll("no other Orca of this user", lambda: not others(), timeout=max(
            10, deadline - time.monotonic()), interval=0.2)
    except Failure:
        turn.close()
        raise Failure(f"another Orca of this user runs (process {' '.join(others())})")
    return turn


class AccessTracks(Tracks):
    """The desktop tests' tracks and a tagged one whose title is too long for its field."""

    TAGGED = "e-tagged.mp3"  # 880 Hz for 6 s
    NAMES = Tracks.NAMES + [TAGGED]

    def __init__(self, env):
        super().__init__(env)
        buffers = int(6 * 44100 / 1024) + 1
        run(["gst-launch-1.0", "-q", "audiotestsrc", "wave=sine", "freq=880", "volume=0.5",
             f"num-buffers={buffers}", "samplesperbuffer=1024", "!",
             "audio/x-raw,rate=44100,channels=2", "!", "audioconvert", "!", "lamemp3enc", "!",
             "taginject", f'tags="title=\\"{LONG_TITLE}\\",artist=\\"The Lanterns\\""', "!",
             "id3v2mux",
             "!", "filesink", f"location={self.path(self.TAGGED)}"], timeout=60)


def screen_rect(app, rect):
    x, y, w, h = rect
    cx, cy = app.at(x, y)
    return (PLACE[0] + cx, PLACE[1] + cy, w, h)


def shot(app, rect):
    return app.env.screenshot(*screen_rect(app, rect))


def left_ink(app, rect, ground):
    """The first column of the rectangle where something is drawn over the window's picture."""
    s = shot(app, rect)
    for x in range(s.w):
        if any(s.pixel(x, y) != ground.pixel(x, y) for y in range(s.h)):
            return x
    return None


def label(app, prefix):
    """The one label of the program whose name begins with prefix, as (bus name, path): found
    once, then read directly, as walking the whole tree takes a while."""
    found = [(d, p) for d, p in walk(app) if app.env.a11y.role(d, p) == "label"
             and app.env.a11y.name(d, p).startswith(prefix)]
    if len(found) > 1:
        found = [(d, p) for d, p in found if app.env.a11y.name(d, p) == prefix] or found
    check(len(found) == 1, f"{len(found)} labels named {prefix!r}...")
    return found[0]


# --- scenarios -----------------------------------------------------------------------------

def scenario_keyboard(binary):
    """Tab runs from the file list through the browser to the tool bar, the volume bar and the
    link, each showing its focus mark; Space on Play plays and on Pause pauses, the media keys
    resume and pause, the arrow and page keys on the bar step the volume, Ctrl+O opens the
    dialog."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon, \
                Reader(env, app.proc.pid) as reader:
            app.started()
            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))
            poll("the file heard", lambda: reader.entry_heard(0, Tracks.TONE), timeout=5)

            mark = reader.mark()
            app.key("Tab", "Tab", "Tab", "Tab")
            reader.wait_focus(mark, "push button", "Play")
            # The file list itself may be heard first, as the window takes the focus.
            went = reader.focus_since(mark)
            while went and went[0] == ("list", "Files"):
                went.pop(0)
            check([role for role, _ in went] == ["list", "combo box", "combo box", "push button"]
                  and went[0] == ("list", "Folders"), f"Tab went through {went}")
            px, py, pw, ph = app.buttons["Play"]
            wx, wy = PLACE
            focused_play = env.screenshot(wx + px, wy + py, pw, ph)

            t = time.monotonic()
            app.key("space")
            mon.wait_sound(t)
            hears(mon.listen(0.4), 440, "Space on Play")

            mark = reader.mark()
            app.key("Tab")
            reader.wait_focus(mark, "push button", "Pause")
            unfocused_play = env.screenshot(wx + px, wy + py, pw, ph)
            check(unfocused_play != focused_play, "Play shows no focus mark while focused")
            app.key("space")
            mon.wait_silence(timeout=5)

            # The media keys, with the focus where it is.
            t = time.monotonic()
            app.key("XF86AudioPlay")
            mon.wait_sound(t)
            hears(mon.listen(0.4), 440, "the play key")
            app.key("XF86AudioPause")
            mon.wait_silence(timeout=5)
            silent(mon.listen(0.5), "after the pause key")

            # On to the volume bar: heard as a slider with the volume as its value.
            bar_before = shot(app, BAR_AROUND)
            mark = reader.mark()
            app.key("Tab", "Tab", "Tab", "Tab")
            reader.wait_focus(mark, "slider", "Volume")
            check(reader.since(mark, "object:state-changed:focused")[-1]["value"]
                  == percent(env.sink_volume()), "the slider's value is not the volume in per cent")
            check(shot(app, BAR_AROUND) != bar_before, "the bar shows no focus mark")
            for keys, expected in [("Left", VOLUME_MAX - STEP), ("Next", VOLUME_MAX - 2 * STEP),
                                   ("Right", VOLUME_MAX - STEP), ("Prior", VOLUME_MAX)]:
                mark = reader.mark()
                app.key(keys)
                try:
                    poll(f"the volume {expected}", lambda: env.sink_volume() == expected,
                         timeout=5)
                except Failure:
                    raise Failure(f"{keys} on the bar: volume {env.sink_volume()}, expected "
                                  f"{expected}")
                # The screen reader hears the slider's new value, to say it.
                poll(f"the slider's value {percent(expected)} heard", lambda: any(
                    e["role"] == "slider" and e["value"] == percent(expected)
                    for e in reader.since(mark, "object:property-change:accessible-value")),
                    timeout=5)

            link_before = shot(app, LINK)
            mark = reader.mark()
            app.key("Tab")
            reader.wait_focus(mark, "link", "Lumvera MP3 page :lumvera.org")
            check(shot(app, LINK) != link_before, "the link shows no focus mark")
            check(shot(app, BAR_AROUND) == bar_before, "the bar's focus mark stayed")

            # Ctrl+O opens the dialog; Escape closes it and the window goes on.
            mark = reader.mark()
            app.key("ctrl+o")
            box = app.wait_box()
            poll("the dialog heard", lambda: any(
                e["role"] == "dialog" and e["name"] == "Open"
                for e in reader.since(mark, "window:activate")), timeout=5)
            app.key("Escape", win=box)
            poll("the dialog to close", lambda: box not in app.windows(), timeout=5)
            check(app.title() == tracks.path(Tracks.TONE), "the dialog changed the track")


def scenario_dialog_focus(binary):
    """After a dialog or a box, accepted or cancelled, the keyboard focus is back on the control
    that had it: drawn there and told to a screen reader."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Reader(env, app.proc.pid) as reader:
            app.started()
            px, py, pw, ph = app.buttons["Play"]
            wx, wy = PLACE

            def play_shot():
                return env.screenshot(wx + px, wy + py, pw, ph)
            unfocused = play_shot()
            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))
            mark = reader.mark()
            app.key("Tab", "Tab", "Tab", "Tab")
            reader.wait_focus(mark, "push button", "Play")
            focused = poll("Play's focus mark", lambda: (lambda s: s != unfocused and s)(
                play_shot()), timeout=5)

            def back_on_play(what, mark):
                try:
                    reader.wait_focus(mark, "push button", "Play")
                except Failure as e:
                    raise Failure(f"after {what}: {e}")
                try:
                    poll("the focus mark drawn", lambda: play_shot() == focused, timeout=5)
                except Failure:
                    raise Failure(f"after {what} Play shows no focus mark")

            for what, choose, title in (
                    ("the error box", tracks.path("missing.mp3"), tracks.path(Tracks.TONE)),
                    ("the dialog accepted", tracks.path(Tracks.WAV), tracks.path(Tracks.WAV)),
                    ("the dialog cancelled", None, tracks.path(Tracks.WAV))):
                app.key("ctrl+o")
                box = app.wait_box()
                poll("the dialog ready", lambda: any(
                    e["role"] == "text" for e in reader.since(mark, "object:state-changed:focused")),
                    timeout=5)
                mark = reader.mark()
                if choose is None:
                    app.key("Escape")
                else:
                    env.xdotool("type", "--delay", 5, choose)
                    app.key("Return")
                poll("the dialog to close", lambda: box not in app.windows(), timeout=5)
                if "error" in what:
                    error, _, said = app.box()
                    check(said and said[0].startswith(choose), f"the box says {said!r}")
                    mark = reader.mark()
                    app.key("Return")
                    poll("the box to close", lambda: error not in app.windows(), timeout=5)
                back_on_play(what, mark)
                check(app.title() == title, f"after {what} the title is {app.title()!r}")
            # Space on the control that is drawn focused presses it, nothing else.
            t = time.monotonic()
            with Monitor(env) as mon:
                app.key("space")
                mon.wait_sound(t)
                hears(mon.listen(0.4), 660, "Space on Play after the dialogs")
            check(app.proc.poll() is None, "the player ended")


def scenario_orca(binary):
    """What Orca says: a new track once, by its title and artist; the combo boxes by name and
    choice; the volume bar as a slider in per cent; the focus back on Play after the dialog;
    never the time as it counts down."""
    with Env() as env:
        tracks = AccessTracks(env)
        with Orca(env) as orca, Player(env, binary, tracks.dir) as app, Monitor(env) as mon:
            app.started()
            env.set_sink_volume(int(VOLUME_MAX * 0.6))
            mark = orca.mark()
            app.file_item(AccessTracks.TAGGED, tracks, clicks=2)
            told = f"notification {LONG_TITLE} by The Lanterns"
            orca.wait_for(mark, told)
            mon.wait_sound(time.monotonic() - 5)
            time.sleep(2.5)  # two ticks of the count-down
            said = orca.since(mark)
            # Orca 47 says the role and the text as two utterances, 43 as one.
            check(" ".join(said).count(told) == 1, f"the track was told {said}")
            check(not any("Time remaining" in s or "00:0" in s for s in said),
                  f"the time was told: {said}")

            # Through the browser to the tool bar and the bar, one key at a time.
            # The combo boxes by name, role and the choice they show.
            drive = volume_of(tracks.dir)
            for expected in (("Folders",), ("Drive", "combo box", drive),
                             ("File type", "combo box", "All files (*.*)"), ("Play push button",)):
                mark = orca.mark()
                app.key("Tab")
                orca.wait_for_words(mark, *expected)
            mark = orca.mark()
            app.key("ctrl+o")
            orca.wait_for(mark, "Open dialog")
            mark = orca.mark()
            app.key("Escape")
            orca.wait_for_words(mark, "Play push button")
            for _ in range(4):  # Pause, the two volume buttons, Close
                app.key("Tab")
                time.sleep(0.3)
            mark = orca.mark()
            app.key("Tab")
            orca.wait_for_words(mark, "Volume slider 60")  # 47 and later add "60 percent"


def scenario_screen_reader(binary):
    """Every control has a name a screen reader can say: the tool-bar buttons by their hints,
    the values as "Title: ...", the time as "Time remaining: ...", the volume bar a slider
    whose value follows the system volume; a new track's title is announced as it opens."""
    with Env() as env:
        tracks = AccessTracks(env)
        with Player(env, binary, tracks.dir) as app, Reader(env, app.proc.pid) as reader:
            app.started()
            controls = app.env.a11y.controls(app.proc.pid)
            names = {(role, name) for role, name, _, _ in controls}
            for hint in ("Play", "Pause", "Volume Up", "Volume Down", "Close"):
                check(("push button", hint) in names, f"no button named {hint!r}")
            for work in ("Minimize", "Maximize", "Close window"):
                check(("push button", work) in names, f"no caption button named {work!r}")
            for combo in ("Drive", "File type"):
                check(("combo box", combo) in names, f"no combo box named {combo!r}")
            check(("label", "Time remaining") in names, "the time has no name")
            check(("link", "Lumvera MP3 page :lumvera.org") in names, "the link has no name")
            nameless = [(role, ext) for role, name, _, ext in controls
                        if role in ("push button", "label", "link", "slider", "list")
                        and not name.strip()]
            check(not nameless, f"controls without a name: {nameless}")
            # The menu bar where it is drawn, its File item inside it; the item opens its menu.
            a11y = app.env.a11y
            wx, wy, ww, wh = app.geometry()
            bars = [(d, p, a11y.extents(d, p)) for d, p in walk(app)
                    if a11y.role(d, p) == "menu bar"]
            shown = [(d, p, ext) for d, p, ext in bars if ext and ext[2] > 0 and ext[3] > 0]
            check(len(shown) == 1, f"menu bars on the screen: {bars}")
            d, p, (bx, by, bw, bh) = shown[0]
            check(wx <= bx and by >= wy and bx + bw <= wx + ww and by + bh <= wy + wh,
                  f"the menu bar at {(bx, by, bw, bh)} is not inside the window {app.geometry()}")
            items = [(cd, cp) for cd, cp in a11y.children(d, p) if a11y.name(cd, cp) == "File"]
            check(len(items) == 1, f"the menu bar holds {a11y.children(d, p)}")
            ix, iy, iw, ih = a11y.extents(*items[0])
            check(iw > 0 and ih > 0 and bx <= ix and ix + iw <= bx + bw and by <= iy
                  and iy + ih <= by + bh, f"File at {(ix, iy, iw, ih)}, the bar at "
                  f"{(bx, by, bw, bh)}")
            a11y.call(*items[0], "org.a11y.atspi.Action.DoAction", "0")
            menu = poll("the File menu", app.other_windows, timeout=5)[0]
            app.key("Escape")
            poll("the menu to close", lambda: menu not in app.windows(), timeout=5)

            sliders = [(d, p) for d, p in walk(app) if app.env.a11y.role(d, p) == "slider"]
            check(len(sliders) == 1, f"{len(sliders)} sliders")
            check(app.env.a11y.name(*sliders[0]) == "Volume", "the slider is not the volume")
            for share in (0.25, 0.75):
                env.set_sink_volume(int(VOLUME_MAX * share))
                poll(f"the slider at {share:.0%}",
                     lambda: value(app, *sliders[0]) == round(share * 100), timeout=5)

            # The new track's title is told as it opens, in whole, though the field cuts it.
            artist, time_label = label(app, "Artist: "), label(app, "Time remaining")
            empty_title = shot(app, TITLE_VALUE)
            mark = reader.mark()
            app.file_item(AccessTracks.TAGGED, tracks)
            # What a screen reader speaks of it is a notification that comes into view, once,
            # with the title and the artist; the title label's new name is there for one who
            # reads the window.
            told = f"{LONG_TITLE} by The Lanterns"

            def notices():
                return [e["name"] for e in reader.since(mark, "object:state-changed:showing")
                        if e["role"] == "notification"]
            try:
                poll(f"the notification {told!r}", lambda: told in notices(), timeout=5)
            except Failure:
                raise Failure(f"notifications {notices()}, not {told!r}; heard: "
                              f"{reader.since(mark)}")
            poll("the title label's new name", lambda: f"Title: {LONG_TITLE}" in [
                e["name"] for e in reader.since(mark, "object:property-change:accessible-name")
                if e["role"] == "label"], timeout=5)
            time.sleep(1.2)
            check(notices() == [told], f"the track was told {notices()}")
            check(app.env.a11y.name(*artist) == "Artist: The Lanterns",
                  f"the artist reads {app.env.a11y.name(*artist)!r}")
            check(app.env.a11y.text(*time_label) == "00:06",
                  f"the time reads {app.env.a11y.text(*time_label)!r}")

            # On the screen the title ends in dots inside its field; its hint has it whole.
            x, y, w, h = TITLE_VALUE
            inked = shot(app, TITLE_VALUE)
            right = [c for c in range(w) if any(inked.pixel(c, r) != empty_title.pixel(c, r)
                                                for r in range(h))]
            check(right and right[-1] < w - 2, "the title runs into its field's border")
            app.env.xdotool("mousemove", "--window", app.main, *app.at(x + w // 2, y + h // 2))
            hint = poll("the title's hint", app.other_windows, timeout=5)[0]
            check(hint, "no hint")
            hint_texts = poll("the hint's text", lambda: [
                name for d, p in app.env.a11y.windows(app.proc.pid)
                for name in [app.env.a11y.name(d, p)] + [app.env.a11y.name(*c) for c in
                                                         app.env.a11y.children(d, p)]
                if LONG_TITLE in name], timeout=5)
            check(hint_texts, "the hint does not hold the whole title")


def scenario_time_text(binary):
    """The time stays in its place from the start text "  00:00" through every tick, and a new
    track's time shows with the track, not a tick later."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon, \
                Reader(env, app.proc.pid) as reader:
            app.started()
            picture = Image.from_file(app.skin_file("skin1", "window.png"))
            ground = picture.crop(*TIME_LABEL)
            start = left_ink(app, TIME_LABEL, ground)
            check(start is not None, "the time label shows nothing")
            start_shot = shot(app, TIME_LABEL)
            time_label = label(app, "Time remaining")

            def time_text():
                return app.env.a11y.text(*time_label)

            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))
            check(time_text() == "00:12", f"the time reads {time_text()!r}")
            poll("the track's time drawn", lambda: shot(app, TIME_LABEL) != start_shot,
                 timeout=2)
            first = left_ink(app, TIME_LABEL, ground)
            check(first == start, f"the time moved from column {start} to {first}")
            t = time.monotonic()
            app.press_button("play")
            mon.wait_sound(t)
            ticked = shot(app, TIME_LABEL)
            mark = reader.mark()
            poll("a tick", lambda: shot(app, TIME_LABEL) != ticked, timeout=3)
            later = left_ink(app, TIME_LABEL, ground)
            check(later == start, f"the time moved from column {start} to {later} while playing")
            # The count-down is the label's text, read when wanted: no name change a second.
            ticked = time_text()
            poll("another tick", lambda: time_text() != ticked, timeout=3)
            told = [e for e in reader.since(mark, "object:property-change:accessible-name")
                    if e["name"].startswith("Time remaining")]
            check(not told, f"the ticks were told: {told}")

            # Another track while this one plays: its time is there as soon as it is.
            app.file_item(Tracks.START, tracks)
            app.wait_title(tracks.path(Tracks.START))
            check(time_text() == "00:10",
                  f"with the new track the time reads {time_text()!r}")


def walk(app):
    """Every accessible of the program's windows, as (bus name, path)."""
    found = []
    stack = list(app.env.a11y.windows(app.proc.pid))
    while stack:
        d, p = stack.pop()
        found.append((d, p))
        stack.extend(app.env.a11y.children(d, p))
    return found


def percent(volume):
    return round(volume * 100 / VOLUME_MAX)


def value(app, dest, path):
    out = app.env.a11y.call(dest, path, "org.freedesktop.DBus.Properties.Get",
                            "org.a11y.atspi.Value", "CurrentValue")
    digits = "".join(ch for ch in out if ch.isdigit() or ch in ".-")
    return round(float(digits)) if digits else None


SCENARIOS = {
    "keyboard": scenario_keyboard,
    "screen_reader": scenario_screen_reader,
    "dialog_focus": scenario_dialog_focus,
    "orca": scenario_orca,
    "time_text": scenario_time_text,
}


def main(argv):
    global READER_PYTHON
    if len(argv) != 4 or (argv[3] not in SCENARIOS and argv[3] != "all"):
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(argv[1])
    READER_PYTHON = argv[2]
    return run_scenarios(SCENARIOS, argv[3], lambda scenario: scenario(binary))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
