#!/usr/bin/env python3
"""The browser of the real player on a virtual display: a file that another program puts in
the open folder shows in the file list within a second, and Return on the list plays the
selected file.

Usage: test_desktop_browser.py BINARY SCENARIO   (SCENARIO: one of the names in SCENARIOS)"""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Env, Monitor, check, make_tone_mp3, poll  # noqa: E402
from test_desktop import (FILE_LIST, ITEM_HEIGHT, PLACE, Player, Tracks, hears,  # noqa: E402
                          silent)

NEW = "e-new.mp3"  # sorts after the tracks of Tracks, on the fifth line
NEW_HZ = 880
SHOWS_WITHIN = 1.0  # seconds


def line_shot(app, env, index):
    """The pixels of one line of the file list on the screen (its text, not the frame)."""
    x, y, w, _ = FILE_LIST
    cx, cy = app.at(x + 2, y + 2 + index * ITEM_HEIGHT)
    return env.screenshot(PLACE[0] + cx, PLACE[1] + cy, w - 4, ITEM_HEIGHT)


def list_items(app):
    """The names of the file list's lines, as a screen reader reads them."""
    x, y, w, h = FILE_LIST
    return [name for role, name, _, ext in app.env.a11y.controls(app.proc.pid)
            if role == "list item" and ext and x <= ext[0] - PLACE[0] - app.client[0] < x + w
            and y <= ext[1] - PLACE[1] - app.client[1] < y + h]


def scenario_new_file_and_return(binary):
    """A file copied into the open folder shows on the list's next line within a second; the
    keyboard selects it (End) and Return plays it."""
    with Env() as env:
        tracks = Tracks(env)
        made = os.path.join(env.root, NEW)
        make_tone_mp3(made, 8, NEW_HZ)
        with Player(env, binary, tracks.dir) as app, Monitor(env) as mon:
            app.started()
            index = len(Tracks.NAMES)
            blank = line_shot(app, env, index)

            t = time.monotonic()
            shutil.copy(made, tracks.path(NEW))
            poll("the new file on the list", lambda: line_shot(app, env, index) != blank,
                 timeout=SHOWS_WITHIN + 2, interval=0.02)
            took = time.monotonic() - t
            print(f"the new file showed after {took:.2f} s")
            check(took < SHOWS_WITHIN, f"the new file showed only after {took:.2f} s")
            items = list_items(app)
            check(items == Tracks.NAMES + [NEW], f"the file list shows {items}")

            # A click gives the list the focus; from there on only keys.
            app.file_item(Tracks.TONE, tracks)
            app.wait_title(tracks.path(Tracks.TONE))
            app.key("End", win=app.main)
            app.wait_title(tracks.path(NEW))
            silent(mon.listen(0.5), "a selected file before Return")
            t = time.monotonic()
            app.key("Return")
            mon.wait_sound(t)
            hears(mon.listen(0.5), NEW_HZ, "after Return on the new file")


SCENARIOS = {"new_file_and_return": scenario_new_file_and_return}


def main(argv):
    if len(argv) != 3 or argv[2] not in SCENARIOS:
        print(__doc__, file=sys.stderr)
        return 2
    t = time.monotonic()
    SCENARIOS[argv[2]](os.path.abspath(argv[1]))
    print(f"PASS {argv[2]} ({time.monotonic() - t:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
