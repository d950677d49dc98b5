#!/usr/bin/env python3
"""The player on a Wayland desktop: the real program as a native Wayland client of a private
weston, with a real sound server and the accessibility bus.

  start  weston headless (no X server at all): the program maps its skinned window at the
         window's size, tells the compositor who it is (so docks and task bars find its desktop
         entry and icon), and closes cleanly from its Close button.
  move   weston's headless output has no pointer, so this one runs weston in a window of a
         private Xvfb, whose pointer xdotool drives: a drag on the caption moves the window
         by the compositor's own move, exactly as far as the pointer went.

Usage: test_desktop_wayland.py BINARY {start,move}"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import App, Env, Failure, Image, check, poll, run  # noqa: E402

CLIENT = (417, 508)
OUTPUT = (1024, 768)
PANEL = 32  # weston's desktop shell keeps its panel (and its clock) at the top
SOCKET = "lumvera-wayland"


class WestonEnv(Env):
    """A private weston in the sound server's runtime folder, with the pixman renderer so that
    screenshots hold what the clients drew. Nested, weston's output is a window on a private
    Xvfb, and the Xvfb pointer is weston's pointer."""

    def __init__(self, nested):
        self.nested = nested
        super().__init__(sound=True, private=True, a11y=True, width=1280, height=1024)
        self.shots = os.path.join(self.root, "shots")
        os.makedirs(self.shots)

    def _start_display(self):
        if self.nested:
            super()._start_display()
        # else weston needs the runtime folder, made with the sound server below

    def _start_sound(self):
        super()._start_sound()
        if self.nested:
            # Outside weston's window while it opens: weston follows the X pointer only from its
            # first entry, and a window made under the pointer may never see one (its pointer
            # then stays at the output's corner, on the panel's launcher).
            self.xdotool("mousemove", self.size[0] - 5, self.size[1] - 5)
        backend = "x11-backend.so" if self.nested else "headless-backend.so"
        log = os.path.join(self.root, "weston.log")
        # --debug lets weston-screenshooter read the output back.
        p = subprocess.Popen(
            ["weston", f"--backend={backend}", "--use-pixman", f"--width={OUTPUT[0]}",
             f"--height={OUTPUT[1]}", f"--socket={SOCKET}", "--idle-time=0", "--no-config",
             "--debug", f"--log={log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.procs.append(p)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)

        def ready():
            check(p.poll() is None, f"weston ended ({p.returncode}):\n{self.weston_log()}")
            return os.path.exists(socket) and self.try_screenshot()
        poll("weston and its desktop shell", ready, timeout=15, interval=0.1)

    def client_env(self):
        """What the player sees: the compositor and nothing of X, so Qt cannot fall back."""
        e = dict(self.env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                 WAYLAND_DEBUG="client")  # the requests it sends, in its output
        # (libwayland names an object xdg_toplevel@15 before 1.23, xdg_toplevel#15 since)
        e.pop("DISPLAY", None)
        e.pop("XAUTHORITY", None)
        return e

    def weston_log(self):
        try:
            with open(os.path.join(self.root, "weston.log"), errors="replace") as f:
                return f.read()[-3000:]
        except OSError:
            return ""

    def try_screenshot(self):
        """weston's output as an Image, or None when weston cannot give one yet."""
        if self.nested:
            return super().screenshot(0, 0, *OUTPUT)
        folder = tempfile.mkdtemp(dir=self.shots)
        e = dict(self.env, WAYLAND_DISPLAY=SOCKET)
        r = run(["weston-screenshooter"], env=e, check_rc=False, cwd=folder)
        files = glob.glob(os.path.join(folder, "*.png"))
        return Image.from_file(files[0]) if r.returncode == 0 and files else None

    def output_shot(self):
        return poll("a screenshot of weston's output", self.try_screenshot, timeout=10,
                    interval=0.1)

    def settled_shot(self):
        """A screenshot once the output has stopped changing (the shell fades in at start)."""
        shots = [self.output_shot()]

        def still():
            time.sleep(0.2)
            shots.append(self.output_shot())
            return changed_area(shots[-2], shots[-1]) is None
        poll("weston's output to settle", still, timeout=15, interval=0)
        return shots[-1]


def changed_area(a, b):
    """(x, y, w, h) of what differs between two screenshots below the panel, or None."""
    check((a.w, a.h) == (b.w, b.h) == OUTPUT, "the screenshots are not of the whole output")
    stride = a.w * 3

    def row(img, y):
        return img.data[y * stride:(y + 1) * stride]
    rows = [y for y in range(PANEL, a.h) if row(a, y) != row(b, y)]
    if not rows:
        return None
    columns = [x for x in range(a.w)
               if any(row(a, y)[3 * x:3 * x + 3] != row(b, y)[3 * x:3 * x + 3] for y in rows)]
    return (columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1)


class Player(App):
    def __init__(self, env, binary):
        music = os.path.join(env.root, "music")
        os.makedirs(music, exist_ok=True)
        super().__init__(types.SimpleNamespace(root=env.root, env=env.client_env()), binary,
                         music)
        self.weston = env

    def wait_mapped(self, empty, place=None, timeout=20):
        """Where the window shows on the output: a changed area of exactly its size."""
        def mapped():
            check(self.proc.poll() is None,
                  f"the program ended ({self.proc.returncode}):\n{self.output()[-3000:]}")
            area = changed_area(empty, self.weston.output_shot())
            if area and area[2:] == CLIENT and (place is None or area[:2] == place):
                return area
            return None
        try:
            return poll("the skinned window on weston's output", mapped, timeout, interval=0.2)
        except Failure as e:
            raise Failure(f"{e}; what changed: {changed_area(empty, self.weston.output_shot())}")

    def close_by_button(self):
        """Presses Close through the accessibility bus, as a screen reader's user does."""
        a11y = self.weston.a11y

        def find():
            stack = list(a11y.windows(self.proc.pid))
            while stack:
                dest, path = stack.pop()
                if (a11y.role(dest, path) == "push button" and
                        a11y.description(dest, path) == "Close"):
                    return dest, path
                stack.extend(a11y.children(dest, path))
            return None
        button = poll("the Close button on the accessibility bus", find, timeout=10,
                      interval=0.2)
        a11y.call(*button, "org.a11y.atspi.Action.DoAction", "0")
        rc = self.wait_exit(timeout=15)
        trace = self.output()
        check(rc == 0, f"Close ended the program with {rc}:\n{trace[-3000:]}")
        check(not re.search(r"wl_display[@#]1\.error|Wayland connection (broke|experienced)",
                            trace), "a Wayland protocol error")
        check(re.search(r"-> xdg_toplevel[@#]\d+\.destroy\(\)", trace),
              "the program ended without taking its window down")


def scenario_start(binary):
    with WestonEnv(nested=False) as env:
        empty = env.settled_shot()
        with Player(env, binary) as app:
            area = app.wait_mapped(empty)
            check(area[1] >= PANEL, f"the window lies under the panel: {area}")
            trace = app.output()
            check(re.search(r"xdg_toplevel[@#]\d+\.set_app_id\(\"lumvera-mp3\"\)", trace),
                  "the window does not name its desktop entry (app id lumvera-mp3)")
            check(re.search(r"xdg_toplevel[@#]\d+\.set_title\(\"Lumvera MP3\"\)", trace),
                  "the window's title is not \"Lumvera MP3\"")
            check(re.search(rf"set_max_size\({CLIENT[0]}, {CLIENT[1]}\)", trace),
                  "the window is not fixed at its size")
            app.close_by_button()
        poll("the window gone from the output",
             lambda: changed_area(empty, env.output_shot()) is None, timeout=10, interval=0.2)


def scenario_move(binary):
    park = (OUTPUT[0] - 30, OUTPUT[1] - 30)  # on the background, away from every window
    with WestonEnv(nested=True) as env:
        env.xdotool("mousemove", *park)
        empty = env.settled_shot()
        with Player(env, binary) as app:
            x, y, _, _ = app.wait_mapped(empty)
            # Press on the caption between the icon and the caption buttons, and drag.
            grab = (x + CLIENT[0] // 2, y + 10)
            step = (130, 90)
            env.xdotool("mousemove", *grab)
            time.sleep(0.2)  # the pointer's entry reaches the program before the press
            env.xdotool("mousedown", 1)
            for i in range(1, 11):
                env.xdotool("mousemove", grab[0] + step[0] * i // 10,
                            grab[1] + step[1] * i // 10)
                time.sleep(0.03)
            env.xdotool("mouseup", 1)
            env.xdotool("mousemove", *park)
            app.wait_mapped(empty, place=(x + step[0], y + step[1]), timeout=10)
            check(re.search(r"-> xdg_toplevel[@#]\d+\.move\(", app.output()),
                  "the window moved, but not by the compositor's move")
            app.close_by_button()


SCENARIOS = {"start": scenario_start, "move": scenario_move}


def main(argv):
    if len(argv) != 3 or argv[2] not in SCENARIOS:
        print(__doc__, file=sys.stderr)
        return 2
    t = time.monotonic()
    try:
        SCENARIOS[argv[2]](os.path.abspath(argv[1]))
    except Failure as e:
        print(f"FAIL wayland {argv[2]}: {e}")
        return 1
    print(f"PASS wayland {argv[2]} ({time.monotonic() - t:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
