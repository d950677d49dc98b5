#!/usr/bin/env python3
"""The player as a person uses it: started from a folder of real tracks on a virtual display
with a real sound server, driven with the mouse and the keyboard, checked by what shows on the
screen, what reaches the speakers (the null sink's monitor) and the system volume.

Usage: test_desktop.py BINARY SCENARIO   (SCENARIO: one of the names in SCENARIOS, or "all")
Each scenario starts its own display, sound server and player, and removes them at the end."""

import configparser
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from procs import run_scenarios  # noqa: E402
from harness import (App, Env, Failure, Image, Monitor, check, distance,  # noqa: E402
                     frequency, make_mp3, make_tone_mp3, make_wav, poll, rms)

TITLE = "Lumvera MP3"
PLACE = (266, 111)
CLIENT = (417, 508)

# Places in the window's client area.
BUTTON_HINTS = {"play": "Play", "pause": "Pause", "up": "Volume Up", "down": "Volume Down",
                "close": "Close"}
BUTTON_SIZE = (75, 39)
PANEL_HEIGHT = 41
FILE_LIST = (208, 128, 193, 145)
ITEM_HEIGHT = 13
BAR = (80, 448, 313, 17)

NO_DEVICE = "No MCI device open."
NO_SPEAKERS = "No speakers were found. The player runs without volume control."

VOLUME_RANGE = (0, 65536)  # the sound server's master volume, as the mixer reports it


class Tracks:
    """The folder the player is started from, and what the tests put in it (sorted by name,
    as the file list shows them)."""

    TONE = "a-tone.mp3"      # 440 Hz for 12 s
    START = "b-start.mp3"    # 1000 Hz for the first 2 s, then silence
    WAV = "c-tone.wav"       # 660 Hz for 4 s
    BROKEN = "d-broken.mp3"  # not audio at all
    NAMES = [TONE, START, WAV, BROKEN]

    def __init__(self, env):
        self.dir = os.path.join(env.root, "music")
        os.makedirs(self.dir)
        make_tone_mp3(self.path(self.TONE), 12, 440)
        make_mp3(self.path(self.START), [(2, 1000), (8, 0)])
        make_wav(self.path(self.WAV), [(4, 660)])
        with open(self.path(self.BROKEN), "wb") as f:
            f.write(b"This is a text file with the name of an MP3 file.\n" * 40)

    def path(self, name):
        return os.path.join(self.dir, name)

    def index(self, name):
        return self.NAMES.index(name)


class Player(App):
    """The player with the places of its controls on the screen."""

    def __init__(self, env, binary, cwd):
        super().__init__(env, binary, cwd)
        self.binary = binary
        self.client = (0, 0)  # where the client area begins in the X window
        self.buttons = {}     # hint -> (x, y, w, h) in the window
        self.controls = []    # (role, name, description, (x, y, w, h) in the window)

    def started(self, timeout=20):
        self.wait_window(timeout)
        poll("the window at its place",
             lambda: self.geometry()[:2] == PLACE and self.geometry()[2] == CLIENT[0], timeout=5)
        x, y, w, h = self.geometry()
        # Unskinned, the native menu bar sits above the client area.
        self.client = (0, h - CLIENT[1])
        if self.env.a11y:
            self.locate()
        return self

    def locate(self):
        """Finds the tool-bar buttons as a screen reader shows them: by their hints. Where the
        skin puts the tool bar is the skin's business."""
        wx, wy = self.geometry()[:2]
        hints = set(BUTTON_HINTS.values())

        def find():
            self.controls = [(role, name, desc, ext and (ext[0] - wx, ext[1] - wy, *ext[2:]))
                             for role, name, desc, ext in self.env.a11y.controls(self.proc.pid)]
            self.buttons = {desc: ext for role, _, desc, ext in self.controls
                            if role == "push button" and desc in hints}
            return len(self.buttons) == len(hints)
        poll("the tool-bar buttons", find, timeout=10, interval=0.2)

    def skin_file(self, skin, name):
        return os.path.join(os.path.dirname(self.binary), "..", "share", "lumvera-mp3", "skins",
                            skin, name)

    def menu_command(self, caption):
        """File > caption: Alt+F opens the menu, a click on the command runs it."""
        def command_place():
            for role, name, _, ext in self.env.a11y.controls(self.proc.pid, skip=()):
                if role == "menu item" and name == caption and ext and ext[2] > 0:
                    return ext
            return None
        self.key("alt+f", win=self.main)
        self.click_menu_entry(*poll(f"the menu command {caption}", command_place, timeout=5,
                                    interval=0.1))

    def at(self, x, y):
        return (self.client[0] + x, self.client[1] + y)

    def press_button(self, name):
        x, y, w, h = self.buttons[BUTTON_HINTS[name]]
        self.click(x + w // 2, y + h // 2)

    def file_place(self, name, tracks):
        """Where the file's line of the file list is, in the window."""
        x, y, w, _ = FILE_LIST
        return self.at(x + w // 3, y + 2 + tracks.index(name) * ITEM_HEIGHT + ITEM_HEIGHT // 2)

    def file_item(self, name, tracks, clicks=1):
        self.click(*self.file_place(name, tracks), repeat=clicks)

    def press_bar(self, bx, button=1):
        x, y, _, h = BAR
        self.click(*self.at(x + bx, y + h // 2), button=button)

    def bar_shot(self):
        x, y, w, h = BAR
        wx, wy = PLACE
        cx, cy = self.at(x, y)
        return self.env.screenshot(wx + cx, wy + cy, w, h)

    def expect_box(self, message, caption):
        """A box with the caption and the message is open; OK (Return) closes it."""
        box, said_caption, said = self.box()
        check(said_caption == caption, f"the box's caption is {said_caption!r}, expected "
              f"{caption!r}")
        check(self.title(box) == caption, f"the box's window is named {self.title(box)!r}")
        check(said == [message], f"the box says {said!r}, expected {message!r}")
        self.close_box(box)

    def wait_title(self, title, timeout=10):
        poll(f"the title {title!r}", lambda: self.title() == title, timeout, interval=0.02)


def hears(samples, hz, what):
    level = rms(samples)
    check(level > 500, f"{what}: no sound (RMS {level:.0f})")
    f = frequency(samples)
    check(abs(f - hz) < hz * 0.05, f"{what}: heard {f:.0f} Hz, expected {hz} Hz")


def silent(samples, what):
    level = rms(samples)
    check(level < 100, f"{what}: sound where there should be none (RMS {level:.0f})")


# --- scenarios -----------------------------------------------------------------------------

def skin_rect(ini, section):
    """A rectangle of the skin file: where the skin draws one of the window's parts."""
    parser = configparser.ConfigParser(inline_comment_prefixes=(";",), interpolation=None)
    parser.read(ini)
    return tuple(int(v) for v in parser[section]["rect"].split(","))


def same_pixels(shot, picture, regions):
    return all(shot.crop(*r) == picture.crop(*r) for r in regions)


# Parts of the window that no control covers, where the skin's window picture shows.
BARE_REGIONS = [(0, 490, 100, 18), (0, 280, 15, 190), (400, 280, 17, 190)]


def scenario_start(binary):
    """The window appears at its place, as large as its client area, titled Lumvera MP3, with
    the skin's window picture, the tool bar's buttons and the browser and the bar where they
    belong."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app:
            app.started()
            check(app.title() == TITLE, f"title {app.title()!r}")
            x, y, w, h = app.geometry()
            check((x, y, w, h) == (*PLACE, *CLIENT), f"window at {x},{y} {w}x{h}")
            check("lumvera-mp3" in app.wm_class(), f"window class {app.wm_class()}")

            # The five buttons side by side, in the order of their hints, one tool bar high.
            places = [app.buttons[BUTTON_HINTS[n]] for n in ("play", "pause", "up", "down",
                                                            "close")]
            bx, by = places[0][:2]
            for i, (px, py, pw, ph) in enumerate(places):
                check((pw, ph) == BUTTON_SIZE, f"button {i + 1} is {pw}x{ph}")
                check((px, py) == (bx + i * BUTTON_SIZE[0], by), f"button {i + 1} at {px},{py}")
            panels = [ext for role, _, _, ext in app.controls
                      if role == "filler" and ext and ext[3] == PANEL_HEIGHT
                      and ext[0] + 1 == bx and ext[1] + 1 == by]
            check(panels, "no tool bar one pixel around the buttons")

            # The browser and the bar keep their places in the client area.
            bars = [ext for role, _, _, ext in app.controls if role == "slider"]
            check(bars == [BAR], f"the volume bar at {bars}")
            lists = [ext for role, _, _, ext in app.controls if role == "list" and ext
                     and ext == FILE_LIST]
            check(lists, "no file list at its place")
            items = [name for role, name, _, ext in app.controls if role == "list item" and ext
                     and FILE_LIST[0] <= ext[0] < FILE_LIST[0] + FILE_LIST[2]
                     and FILE_LIST[1] <= ext[1] < FILE_LIST[1] + FILE_LIST[3]]
            check(items == Tracks.NAMES, f"the file list shows {items}")

            # Where no control covers it, the window shows the first skin's picture.
            picture = Image.from_file(app.skin_file("skin1", "window.png"))
            check((picture.w, picture.h) == CLIENT, "the skin's window picture has another size")
            shot = env.screenshot(x, y, w, h)
            check(same_pixels(shot, picture, BARE_REGIONS), "the window does not show its skin")
            check(app.proc.poll() is None, "the program ended by itself")


def scenario_no_device(binary):
    """Play and Pause before any track is chosen report that no device is open."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app:
            app.started()
            for button in ("play", "pause"):
                app.press_button(button)
                app.expect_box(NO_DEVICE, TITLE)
            check(app.title() == TITLE, "the title changed")
            check(app.other_windows() == [], "a box is still open")


def scenario_playback(binary):
    """Choosing a track names the window after it; Play sounds, Pause silences and resumes;
    a double-click on another track plays that one from its start."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon:
            app.started()
            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))
            silent(mon.listen(0.8), "a chosen track before Play")

            t = time.monotonic()
            app.press_button("play")
            mon.wait_sound(t)
            hears(mon.listen(0.5), 440, "after Play")

            app.press_button("pause")
            mon.wait_silence(timeout=5)
            silent(mon.listen(1.0), "while paused")

            t = time.monotonic()
            app.press_button("pause")
            mon.wait_sound(t)
            hears(mon.listen(2.5), 440, "after the second Pause")

            # The first track has played well over 2 s; the second is silent after its first
            # 2 s, so hearing its tone means it started from its start.
            t = time.monotonic()
            app.file_item(Tracks.START, tracks, clicks=2)
            app.wait_title(tracks.path(Tracks.START))
            poll("the second track's tone",
                 lambda: abs(frequency(mon.samples(time.monotonic() - 0.3)) - 1000) < 50
                 and rms(mon.samples(time.monotonic() - 0.3)) > 500, timeout=5)
            check(time.monotonic() - t < 4.5, "the second track's tone came late")
            mon.wait_silence(timeout=5)  # its silent part: the tone lasted no more than 2 s


def scenario_unplayable(binary):
    """A file the media layer cannot play gives its error box; the program goes on."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon:
            app.started()
            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))

            app.file_item(Tracks.BROKEN, tracks)
            box, caption, said = app.box()
            check(caption == tracks.path(Tracks.TONE), f"the box's caption is {caption!r}")
            check(len(said) == 1 and said[0] and said[0] != NO_DEVICE,
                  f"the box says {said!r}, not the media layer's error")
            app.close_box(box)
            check(app.title() == tracks.path(Tracks.TONE), "the title changed")

            # The failed open closed the previous track: Play has nothing to play.
            app.press_button("play")
            app.expect_box(NO_DEVICE, tracks.path(Tracks.TONE))

            app.file_item(Tracks.WAV, tracks)
            app.wait_title(tracks.path(Tracks.WAV))
            t = time.monotonic()
            app.press_button("play")
            mon.wait_sound(t)
            hears(mon.listen(0.5), 660, "the WAV after the failed open")


def expected_press(bx, width=BAR[2], lo=VOLUME_RANGE[0], hi=VOLUME_RANGE[1]):
    """What a press at bx shows in the bar and what reaches the mixer."""
    shown = round(lo + (hi - lo) * (bx / width))  # Python rounds halves to even
    return shown, (0 if shown <= 4000 else shown)


def fill(shot, full, empty):
    """The share of the bar's columns that look like the full bar rather than the empty one."""
    cols = range(2, shot.w - 2)
    filled = sum(1 for c in cols
                 if distance(shot.column(c), full.column(c)) < distance(shot.column(c),
                                                                        empty.column(c)))
    return filled / len(cols)


def scenario_volume(binary):
    """Presses on the bar and Volume Up set the sink's volume; a change made with pactl shows
    in the bar."""
    with Env() as env:
        tracks = Tracks(env)
        lo, hi = VOLUME_RANGE
        step = (hi - lo) // 10
        with Player(env, binary, tracks.dir) as app:
            app.started()

            def volume_becomes(value, what):
                try:
                    poll(f"volume {value}", lambda: env.sink_volume() == value, timeout=5)
                except Failure:
                    raise Failure(f"{what}: sink volume {env.sink_volume()}, expected {value}")

            shown = None
            for bx, button in [(156, 1), (20, 1), (19, 1), (0, 1), (312, 1), (100, 3), (250, 2)]:
                shown, written = expected_press(bx)
                app.press_bar(bx, button)
                volume_becomes(written, f"press at {bx} with button {button}")

            # Volume Up counts from what the bar shows, also where 0 was written.
            for bx in (19, 156, 312):
                shown, _ = expected_press(bx)
                app.press_bar(bx)
                poll("the press to land", lambda: env.sink_volume() == expected_press(bx)[1],
                     timeout=5)
                for _ in range(2):
                    shown = min(shown + step, hi)
                    app.press_button("up")
                    volume_becomes(shown if shown > 4000 else 0, f"Volume Up to {shown}")

            # Another program's change shows in the bar.
            def bar_settles():
                first = app.bar_shot()
                time.sleep(0.15)
                return first if app.bar_shot() == first else None

            env.set_sink_volume(hi)
            full = poll("the bar to settle", bar_settles, timeout=5)
            env.set_sink_volume(0)
            empty = poll("the bar to move", lambda: (s := bar_settles()) and s != full and s,
                         timeout=5)
            for share in (0.25, 0.75):
                env.set_sink_volume(int(hi * share))
                seen = poll(f"the bar at {share:.0%}",
                            lambda: abs(fill(app.bar_shot(), full, empty) - share) < 0.04,
                            timeout=5)
                check(seen, "bar did not follow")


def scenario_no_sound_server(binary):
    """Without a sound server the player says so, then shows its unskinned window whose bar
    does nothing, until a server starts."""
    with Env(sound=False) as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app:
            # The message comes while the window is being made, before it shows.
            box, caption, said = app.box(timeout=20)
            check(caption == TITLE, f"the message's caption is {caption!r}")
            check(said == [NO_SPEAKERS], f"the message says {said!r}")
            app.close_box(box)

            app.started()
            check(app.title() == TITLE, f"title {app.title()!r}")
            x, y, w, h = app.geometry()
            check(h > CLIENT[1], f"no native menu bar above the client area ({w}x{h})")
            picture = Image.from_file(app.skin_file("skin1", "window.png"))
            shot = env.screenshot(x, y + app.client[1], *CLIENT)
            check(not same_pixels(shot, picture, BARE_REGIONS), "the skin was loaded")

            before = app.bar_shot()
            for bx in (156, 312):
                app.press_bar(bx)
            app.press_button("up")
            time.sleep(0.5)  # nothing is supposed to happen, so there is nothing to wait for
            check(app.bar_shot() == before, "the bar changed without a mixer")
            check(app.other_windows() == [], "a box opened")

            # A sound server that starts after the player brings the bar to life.
            env.start_sound_server()
            env.set_sink_volume(VOLUME_RANGE[1] * 3 // 4)
            poll("the bar to show the new server's volume", lambda: app.bar_shot() != before,
                 timeout=5)
            shown, written = expected_press(156)
            app.press_bar(156)
            poll(f"volume {written}", lambda: env.sink_volume() == written, timeout=5)
            check(app.other_windows() == [], "a box opened")


def scenario_exit(binary):
    """File > Exit, the Close button and the caption's close button end the program with exit
    code 0, File > Exit also while a track plays."""
    with Env() as env:
        tracks = Tracks(env)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon:
            app.started()
            t = time.monotonic()
            app.file_item(Tracks.TONE, tracks, clicks=2)
            mon.wait_sound(t)
            app.menu_command("Exit")
            rc = app.wait_exit()
            check(rc == 0, f"File > Exit ended with {rc}")
            mon.wait_silence(timeout=5)
        with Player(env, binary, tracks.dir) as app:
            app.started()
            app.press_button("close")
            rc = app.wait_exit()
            check(rc == 0, f"Close ended with {rc}")
        with Player(env, binary, tracks.dir) as app:
            app.started()
            x, y, w, h = skin_rect(app.skin_file("skin1", "skin.ini"), "closebutton")
            app.click(x + w // 2, y + h // 2)
            rc = app.wait_exit()
            check(rc == 0, f"the caption's close button ended with {rc}")


SCENARIOS = {
    "start": scenario_start,
    "no_device": scenario_no_device,
    "playback": scenario_playback,
    "unplayable": scenario_unplayable,
    "volume": scenario_volume,
    "no_sound_server": scenario_no_sound_server,
    "exit": scenario_exit,
}


def main(argv):
    if len(argv) != 3 or (argv[2] not in SCENARIOS and argv[2] != "all"):
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(argv[1])
    return run_scenarios(SCENARIOS, argv[2], lambda scenario: scenario(binary))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
