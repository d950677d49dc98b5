"""What the desktop session tests share: the player started with arguments and what a screen
reader shows of it, its media controls as playerctl and gdbus see them, the signals it
sends, the tags a real tagger writes, the settings file and the window's icon."""

import configparser
import os
import re
import subprocess
import time

from harness import App, check, gvariant_strings, poll, run
from test_desktop import Player

MPRIS = "org.mpris.MediaPlayer2.lumvera"
MPRIS_PATH = "/org/mpris/MediaPlayer2"
SETTINGS = ("lumvera-mp3", "lumvera-mp3.ini")  # under XDG_CONFIG_HOME
ATSPI_SELECTED = 23  # AtspiStateType: the entry is the list's selection


def tag(env, path, title=b"", artist=b"", album=b""):
    """Tags the file with id3v2, a real tagger: ID3v2.3, texts flagged ISO-8859-1, written as
    the bytes given."""
    args = [b"id3v2", b"--id3v2-only"]
    for flag, value in ((b"-t", title), (b"-a", artist), (b"-A", album)):
        if value:
            args += [flag, value]
    r = subprocess.run(args + [os.fsencode(path)], env=env.env, capture_output=True, timeout=30)
    check(r.returncode == 0, f"id3v2 failed: {r.stderr!r}")


def settings_file(env):
    return os.path.join(env.env["XDG_CONFIG_HOME"], *SETTINGS)


def read_settings(env):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(settings_file(env))
    return parser


class Session(Player):
    """The player started with arguments, and what a screen reader and playerctl see of it."""

    def __init__(self, env, binary, cwd, args=()):
        App.__init__(self, env, binary, cwd, args)
        self.binary = binary
        self.client = (0, 0)
        self.buttons = {}
        self.controls = []

    def accessibles(self):
        """(dest, path, role, name) of every control, menus left out."""
        a11y = self.env.a11y
        found = []
        stack = list(reversed(a11y.windows(self.proc.pid)))
        while stack:
            d, p = stack.pop()
            role = a11y.role(d, p)
            found.append((d, p, role, a11y.name(d, p)))
            if role not in ("menu bar", "combo box"):
                stack.extend(reversed(a11y.children(d, p)))
        return found

    def file_list(self):
        """The file list's entries and the one selected: (names, selected name or None)."""
        a11y = self.env.a11y
        lists = [(d, p) for d, p, role, _ in self.accessibles() if role == "list"]
        # The file list is the first list of the window (the folder list comes after it).
        d, p = lists[0]
        names, selected = [], None
        for cd, cp in a11y.children(d, p):
            name = a11y.name(cd, cp)
            names.append(name)
            out = a11y.call(cd, cp, "org.a11y.atspi.Accessible.GetState")
            words = [int(v) for v in out.replace("uint32", "").strip("()[],\n ").split(",")
                     if v.strip()]
            if len(words) == 2 and (words[0] | words[1] << 32) >> ATSPI_SELECTED & 1:
                selected = name
        return names, selected

    def filter_shown(self):
        """The choice the file-type box shows, as a screen reader reads it: its text."""
        combos = [(d, p) for d, p, role, n in self.accessibles()
                  if role == "combo box" and n == "File type"]
        check(len(combos) == 1, "no combo box named 'File type'")
        out = self.env.a11y.call(*combos[0], "org.a11y.atspi.Text.GetText", "0", "1000")
        texts = gvariant_strings(out)
        return texts[0] if texts else ""

    def labels(self):
        """The tag labels' texts by their captions ("Title", "Artist", ...)."""
        found = [(ext, name) for role, name, _, ext in self.env.a11y.controls(self.proc.pid)
                 if role == "label" and ext]
        captions = {ext[1]: name.split(":")[0].strip() for ext, name in found
                    if name.rstrip().endswith(":")}
        values = {}
        for ext, name in found:
            caption = captions.get(ext[1])
            # A value is named as a screen reader says it: "Title: <text>".
            if caption and name.startswith(caption + ": "):
                values[caption] = name[len(caption) + 2:]
        return values

    def raised_over(self, other):
        """True when this window is above other in the screen's stacking order."""
        out = run(["xwininfo", "-root", "-children"], env=self.env.env).stdout
        order = [int(line.split()[0], 16) for line in out.splitlines()
                 if line.strip().startswith("0x")]
        # xwininfo lists the children from the top down.
        frames = [w for w in order if w in (self.main, other.main)]
        return frames[:1] == [self.main]


def playerctl(env, *args, check_rc=True):
    return run(["playerctl", "--player=lumvera", *args], env=env.env,
               check_rc=check_rc).stdout.strip()


def mpris_get(env, interface, prop):
    return run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path", MPRIS_PATH,
                "--method", "org.freedesktop.DBus.Properties.Get", interface, prop],
               env=env.env).stdout.strip()


def playback_status(env):
    """PlaybackStatus as gdbus prints it, e.g. "(<'Playing'>,)"."""
    return mpris_get(env, "org.mpris.MediaPlayer2.Player", "PlaybackStatus")


def wait_status(env, wanted, timeout=10):
    """Waits until the media controls say wanted ("Playing", "Paused" or "Stopped")."""
    poll(wanted, lambda: f"'{wanted}'" in playback_status(env), timeout=timeout)


class BusWatch:
    """gdbus monitor on the player's bus name: the signals it sends, as text."""

    def __init__(self, env):
        self.path = os.path.join(env.root, f"monitor-{time.monotonic_ns()}.log")
        self.out = open(self.path, "w+")
        self.proc = subprocess.Popen(["gdbus", "monitor", "--session", "--dest", MPRIS],
                                     env=env.env, stdout=self.out, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        env.procs.append(self.proc)
        poll("gdbus monitor", lambda: "Monitoring" in self.text(), timeout=10)

    def text(self):
        self.out.flush()
        with open(self.path) as f:
            return f.read()

    def changed(self, since, *parts):
        """The first PropertiesChanged line after offset since holding every part."""
        def find():
            for line in self.text()[since:].splitlines():
                if "PropertiesChanged" in line and all(p in line for p in parts):
                    return line
            return None
        return poll(f"PropertiesChanged with {parts}", find, timeout=10)

    def mark(self):
        return len(self.text())


def started(app):
    """The window is up and the tool bar found."""
    return Player.started(app)


def mpris_title(env):
    """xesam:title of the player's metadata. gdbus prints text in the character set of its
    locale, so it runs under C.UTF-8 whatever the player's own locale is."""
    tool_env = dict(env.env, LC_ALL="C.UTF-8")
    r = run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path", MPRIS_PATH,
             "--method", "org.freedesktop.DBus.Properties.Get", "org.mpris.MediaPlayer2.Player",
             "Metadata"], env=tool_env, check_rc=False)
    m = re.search(r"""'xesam:title': <(['"])((?:\\.|(?!\1).)*)\1>""", r.stdout)
    return m.group(2).replace("\\'", "'") if m else None


def menu_pick(app, caption):
    """Clicks the menu entry with the caption once it shows."""
    def place():
        for role, name, _, ext in app.env.a11y.controls(app.proc.pid, skip=()):
            if role == "menu item" and name == caption and ext and ext[2] > 0 and ext[0] > 0:
                return ext
        return None
    app.click_menu_entry(*poll(f"the menu entry {caption}", place, timeout=5, interval=0.1))


ICON_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                        "icons")
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def window_icons(env, win):
    """The window's _NET_WM_ICON: {size: [ARGB pixel, ...]} as the window manager reads it."""
    out = run(["xprop", "-id", str(win), "-notype", "32c", "_NET_WM_ICON"], env=env.env).stdout
    values = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[1])] if "=" in out else []
    icons, i = {}, 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        icons[(w, h)] = values[i + 2:i + 2 + w * h]
        i += 2 + w * h
    return icons
