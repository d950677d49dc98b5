"""What the desktop tests and the desktop benchmark share: a private display and sound server,
the player's process and its windows, the sound at the null sink's monitor, screenshots and
the test tracks. Only the Python standard library and the command-line tools of the test
packages (Xvfb, xdotool, x11-utils, ImageMagick, PulseAudio, GStreamer, sox, D-Bus and
AT-SPI)."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from procs import SINK, Failure, check, poll, run, stop  # noqa: F401
from sound import Monitor, frequency, make_mp3, make_tone_mp3, make_wav, rms  # noqa: F401


class Env:
    """A virtual display and a PulseAudio server with a null sink as its default output, both
    private to one scenario, in a runtime folder of their own. With sound=False the player
    gets the address of a server that does not exist and no autospawn. With a11y, a session
    bus and the accessibility bus, through which a test reads what a box says as a screen
    reader does.

    With private=False the display and server already in the environment are used (the
    benchmark runs inside scripts/test-env.sh)."""

    def __init__(self, sound=True, private=True, a11y=True, width=1280, height=1024):
        self.sound = sound
        self.a11y = None
        self.want_a11y = a11y
        self.private = private
        self.size = (width, height)
        self.root = tempfile.mkdtemp(prefix="lumvera-desktop.")
        os.chmod(self.root, 0o700)
        self.procs = []
        self.env = dict(os.environ)
        # The user's own configuration never leaks into the run.
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        self.env["HOME"] = self.home
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.home, ".config")
        self.env["XDG_CACHE_HOME"] = os.path.join(self.home, ".cache")
        self.env["XDG_DATA_HOME"] = os.path.join(self.home, ".local", "share")
        # Nor the caller's language: the texts the tests look for are the English ones, unless
        # a test sets a locale of its own.
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)

    def __enter__(self):
        try:
            if self.private:
                self._start_display()
                self._start_sound()
            else:
                check("DISPLAY" in self.env and "PULSE_SERVER" in self.env,
                      "no DISPLAY and PULSE_SERVER: run under scripts/test-env.sh")
                # Keep the shared server's runtime folder and cookie, only HOME is ours.
                pass
            if self.want_a11y:
                self.a11y = Accessibility(self)
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start_display(self):
        rfd, wfd = os.pipe()
        log = open(os.path.join(self.root, "xvfb.log"), "w")
        p = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(wfd,), stdout=log, stderr=log, start_new_session=True)
        os.close(wfd)
        self.procs.append(p)
        data = b""
        deadline = time.monotonic() + 10
        os.set_blocking(rfd, False)
        while not data.endswith(b"\n") and time.monotonic() < deadline:
            try:
                chunk = os.read(rfd, 64)
                if not chunk:
                    break
                data += chunk
            except BlockingIOError:
                time.sleep(0.01)
        os.close(rfd)
        check(data.strip(), "Xvfb did not start")
        self.env["DISPLAY"] = ":" + data.decode().strip()
        self.env.pop("XAUTHORITY", None)

    def _start_sound(self):
        rt = os.path.join(self.root, "runtime")
        os.makedirs(rt, mode=0o700)
        e = self.env
        e["XDG_RUNTIME_DIR"] = rt
        e["PULSE_RUNTIME_PATH"] = os.path.join(rt, "pulse")
        e["PULSE_STATE_PATH"] = os.path.join(rt, "pulse-state")
        e["PULSE_COOKIE"] = os.path.join(rt, "pulse-cookie")
        os.makedirs(e["PULSE_RUNTIME_PATH"])
        os.makedirs(e["PULSE_STATE_PATH"])
        conf = os.path.join(rt, "client.conf")
        with open(conf, "w") as f:
            f.write("autospawn = no\n")
        e["PULSE_CLIENTCONFIG"] = conf
        e["LUMVERA_TEST_SINK"] = SINK
        if not self.sound:
            # start_sound_server() later puts a server at this address.
            e["PULSE_SERVER"] = "unix:" + os.path.join(rt, "nonexistent")
            return
        self.start_sound_server(os.path.join(e["PULSE_RUNTIME_PATH"], "native"))

    def start_sound_server(self, sock=None):
        """PulseAudio with the null sink as its default output, at sock (the address the
        player was given, by default)."""
        e = self.env
        rt = e["XDG_RUNTIME_DIR"]
        sock = sock or e["PULSE_SERVER"][len("unix:"):]
        pa = os.path.join(rt, "pulse.pa")
        with open(pa, "w") as f:
            f.write(f"load-module module-native-protocol-unix socket={sock} auth-anonymous=1\n"
                    f"load-module module-null-sink sink_name={SINK} "
                    "sink_properties=device.description=LumveraTest\n"
                    f"set-default-sink {SINK}\n")
        e["PULSE_SERVER"] = "unix:" + sock
        log = os.path.join(rt, "pulse.log")
        p = subprocess.Popen(
            ["pulseaudio", "-n", "-F", pa, "--daemonize=no", "--exit-idle-time=-1",
             "--disallow-exit", "--use-pid-file=no", "--system=no", f"--log-target=file:{log}"],
            env=e, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        self.procs.append(p)
        poll("PulseAudio to start",
             lambda: run(["pactl", "info"], env=e, check_rc=False).returncode == 0, timeout=10)

    def close(self):
        for p in reversed(self.procs):
            stop(p)
        self.procs.clear()
        shutil.rmtree(self.root, ignore_errors=True)

    # --- what a person can see on the display -------------------------------------------

    def xdotool(self, *args, check_rc=True):
        return run(["xdotool", *map(str, args)], env=self.env, check_rc=check_rc).stdout

    def screenshot(self, x, y, w, h):
        """The screen's pixels in the rectangle, as an Image."""
        r = subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                            "+repage", "-depth", "8", "ppm:-"],
                           env=self.env, capture_output=True, timeout=30)
        check(r.returncode == 0, f"import failed: {r.stderr.decode(errors='replace')}")
        return Image.from_ppm(r.stdout)

    # --- the sound server ------------------------------------------------------------------

    def sink_volume(self):
        out = run(["pactl", "get-sink-volume", SINK], env=self.env).stdout
        values = [int(v) for v in re.findall(r"(\d+)\s*/\s*\d+%", out)]
        check(values, f"no volume in {out!r}")
        check(len(set(values)) == 1, f"channels differ: {out!r}")
        return values[0]

    def set_sink_volume(self, value):
        run(["pactl", "set-sink-volume", SINK, str(value)], env=self.env)


class Accessibility:
    """The desktop's accessibility bus (AT-SPI), read with gdbus."""

    def __init__(self, env):
        self.env = env
        e = env.env
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                                f"--address=unix:dir={env.root}"],
                               env=e, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True, start_new_session=True)
        env.procs.append(bus)
        e["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        check(e["DBUS_SESSION_BUS_ADDRESS"], "the session bus did not start")
        env.procs.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher"], env=e,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                          start_new_session=True))
        e["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        e["QT_ACCESSIBILITY"] = "1"

        def address():
            r = run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                     "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"], env=e,
                    check_rc=False)
            return r.returncode == 0 and gvariant_strings(r.stdout)
        self.address = poll("the accessibility bus", address, timeout=10)[0]

    def call(self, dest, path, method, *args):
        r = run(["gdbus", "call", "--address", self.address, "--dest", dest, "--object-path",
                 path, "--method", method, *args], env=self.env.env, check_rc=False)
        return r.stdout if r.returncode == 0 else ""

    def children(self, dest, path):
        out = self.call(dest, path, "org.a11y.atspi.Accessible.GetChildren")
        return re.findall(r"\('([^']*)', (?:objectpath )?'([^']*)'\)", out)

    def role(self, dest, path):
        names = gvariant_strings(self.call(dest, path, "org.a11y.atspi.Accessible.GetRoleName"))
        return names[0] if names else ""

    def name(self, dest, path):
        names = gvariant_strings(self.call(dest, path, "org.freedesktop.DBus.Properties.Get",
                                           "org.a11y.atspi.Accessible", "Name"))
        return names[0] if names else ""

    def windows(self, pid):
        """The top-level accessibles of the program with this process id."""
        for dest, path in self.children("org.a11y.atspi.Registry",
                                        "/org/a11y/atspi/accessible/root"):
            out = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.GetConnectionUnixProcessID", dest)
            if re.search(rf"\b{pid}\b", out):
                return self.children(dest, path)
        return []

    def extents(self, dest, path):
        """(x, y, width, height) on the screen."""
        out = self.call(dest, path, "org.a11y.atspi.Component.GetExtents", "0")
        m = re.search(r"\((-?\d+), (-?\d+), (-?\d+), (-?\d+)\)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def text(self, dest, path):
        """The whole of an accessible's text (its Text interface)."""
        names = gvariant_strings(self.call(dest, path, "org.a11y.atspi.Text.GetText", "0",
                                           "100000"))
        return names[0] if names else ""

    def description(self, dest, path):
        names = gvariant_strings(self.call(dest, path, "org.freedesktop.DBus.Properties.Get",
                                           "org.a11y.atspi.Accessible", "Description"))
        return names[0] if names else ""

    def controls(self, pid, skip=("combo box", "menu bar")):
        """Every control of the program's windows: (role, name, description, extents)."""
        found = []
        stack = list(reversed(self.windows(pid)))
        while stack:
            d, p = stack.pop()
            role = self.role(d, p)
            found.append((role, self.name(d, p), self.description(d, p), self.extents(d, p)))
            if role not in skip:
                stack.extend(reversed(self.children(d, p)))
        return found

    def box(self, pid):
        """(caption, texts of its labels) of the program's message box, or None."""
        for dest, path in self.windows(pid):
            if self.role(dest, path) in ("alert", "alert message", "dialog"):
                texts = []
                stack = [(dest, path)]
                while stack:
                    d, p = stack.pop()
                    if self.role(d, p) == "label":
                        texts.append(self.name(d, p))
                    stack.extend(reversed(self.children(d, p)))
                return self.name(dest, path), [t for t in texts if t]
        return None


def gvariant_strings(text):
    """The string literals in gdbus's printed GVariant, unescaped."""
    out = []
    for m in re.finditer(r"""(['"])((?:\\.|(?!\1).)*)\1""", text, flags=re.S):
        body = m.group(2)
        body = re.sub(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})|\\(.)",
                      lambda e: chr(int(e.group(1) or e.group(2), 16)) if (e.group(1) or e.group(2))
                      else {"n": "\n", "t": "\t", "r": "\r"}.get(e.group(3), e.group(3)),
                      body)
        out.append(body)
    return out


class Image:
    def __init__(self, w, h, data):
        self.w, self.h, self.data = w, h, data

    @staticmethod
    def from_ppm(blob):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", blob)
        check(m, "not a PPM picture")
        w, h = int(m.group(1)), int(m.group(2))
        return Image(w, h, blob[m.end():m.end() + w * h * 3])

    @staticmethod
    def from_file(path, env=None):
        r = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                           env=env, timeout=30)
        check(r.returncode == 0, f"cannot read {path}")
        return Image.from_ppm(r.stdout)

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])

    def column(self, x):
        return [self.pixel(x, y) for y in range(self.h)]

    def crop(self, x, y, w, h):
        rows = [self.data[((y + j) * self.w + x) * 3:((y + j) * self.w + x + w) * 3]
                for j in range(h)]
        return Image(w, h, b"".join(rows))

    def __eq__(self, other):
        return (self.w, self.h, self.data) == (other.w, other.h, other.data)


def distance(a, b):
    return sum(abs(p - q) for pa, pb in zip(a, b) for p, q in zip(pa, pb))


class App:
    """The player's process as a user starts it, with its windows on the display."""

    def __init__(self, env, binary, cwd, args=()):
        self.env = env
        self.log = open(os.path.join(env.root, f"app-{time.monotonic_ns()}.log"), "w+")
        self.start_time = time.monotonic()
        self.proc = subprocess.Popen([binary, *args], cwd=cwd, env=env.env, stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.main = None

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def windows(self):
        """The ids of the program's windows that are on the screen."""
        if self.proc.poll() is not None:
            raise Failure(f"the program ended ({self.proc.returncode}):\n{self.output()}")
        out = self.env.xdotool("search", "--onlyvisible", "--pid", self.proc.pid,
                               check_rc=False)
        return [int(w) for w in out.split()]

    def wait_window(self, timeout=15, interval=0.01):
        wins = poll("the main window", self.windows, timeout, interval)
        self.main = wins[0]
        return self.main

    def other_windows(self):
        return [w for w in self.windows() if w != self.main]

    def wait_box(self, timeout=10):
        """The modal box the program shows over its main window."""
        return poll("a message box", self.other_windows, timeout)[0]

    def title(self, win=None):
        return self.env.xdotool("getwindowname", win or self.main).rstrip("\n")

    def geometry(self, win=None):
        """Place and size of the window on the screen, as xwininfo reports them."""
        out = run(["xwininfo", "-id", str(win or self.main)], env=self.env.env).stdout
        vals = {}
        for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            vals[key] = int(re.search(re.escape(key) + r":\s+(-?\d+)", out).group(1))
        return (vals["Absolute upper-left X"], vals["Absolute upper-left Y"], vals["Width"],
                vals["Height"])

    def wm_class(self, win=None):
        out = run(["xprop", "-id", str(win or self.main), "WM_CLASS"], env=self.env.env).stdout
        return re.findall(r'"([^"]*)"', out)

    def click(self, x, y, button=1, repeat=1, win=None):
        """Clicks at a place of the window's own coordinates, as a person's mouse would."""
        w = win or self.main
        self.env.xdotool("mousemove", "--window", w, x, y)
        self.env.xdotool("click", "--repeat", repeat, "--delay", 60, button)

    def click_screen(self, x, y, button=1):
        self.env.xdotool("mousemove", x, y)
        self.env.xdotool("click", button)

    def click_menu_entry(self, x, y, w, h):
        """A click on a menu entry (its extents on the screen) after moving along it onto its
        middle, as a hand does: a menu takes no click from a pointer that has not moved in it
        (Qt 6.8)."""
        cx, cy = x + w // 2, y + h // 2
        for step in range(8, 0, -1):
            self.env.xdotool("mousemove", cx - 2 * step, cy)
            time.sleep(0.02)
        self.click_screen(cx, cy)

    def focus(self, win):
        self.env.xdotool("windowfocus", "--sync", win, check_rc=False)
        self.env.xdotool("windowactivate", win, check_rc=False)

    def key(self, *keys, win=None):
        if win:
            self.focus(win)
        self.env.xdotool("key", "--delay", 30, *keys)

    def box(self, timeout=10):
        """The box the program shows, as a screen reader finds it: its window id, caption and
        texts."""
        win = self.wait_box(timeout)
        caption, texts = poll("the box's texts", lambda: self.env.a11y.box(self.proc.pid),
                              timeout)
        return win, caption, texts

    def close_box(self, box, timeout=10):
        """Presses Return on the box, which its OK button takes."""
        self.key("Return", win=box)
        poll("the box to close", lambda: box not in self.windows(), timeout)

    def wait_exit(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")

    def stop(self):
        stop(self.proc)
        self.log.close()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None:
            print(f"--- the program's output:\n{self.output()}", file=sys.stderr)
        self.stop()
