#!/usr/bin/env python3
"""The player as a part of the desktop: started with files on its command line, one player per
session bus, the desktop's media controls (MPRIS, driven by playerctl and watched with gdbus
monitor), a file dropped from another program over XDND, and what it keeps between runs.

Usage: test_desktop_session.py BINARY DRAGSOURCE SCENARIO   (or "all" for every scenario)
Each scenario starts its own display, sound server, session bus and players."""

import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from procs import run_scenarios  # noqa: E402
from harness import App, Env, Failure, check, poll, run  # noqa: E402
from session import (ICON_DIR, ICON_SIZES, MPRIS, MPRIS_PATH, SETTINGS, BusWatch,  # noqa: E402
                     Session, menu_pick, mpris_get, mpris_title, playerctl, read_settings,
                     settings_file, started, tag, wait_status, window_icons)
from sound import Monitor, frequency  # noqa: E402
from test_desktop import NO_DEVICE, TITLE, Tracks, fill, hears  # noqa: E402

CP1251_TITLE = "Привет".encode("cp1251")  # the same bytes read as ISO-8859-1: "Ïðèâåò"


# --- scenarios -----------------------------------------------------------------------------

def scenario_command_line(binary, _drag):
    """--help and --version print and end with 0, an unknown option prints the usage to
    standard error and ends with 2; none of them needs a display."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    version = os.environ.get("LUMVERA_VERSION")
    if not version:  # run by hand: the version the build was configured with
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                               "CMakeLists.txt")) as f:
            version = re.search(r"project\(\w+ VERSION ([\d.]+)", f.read()).group(1)
    cases = [
        (["--help"], 0, "Usage: lumvera-mp3", ""),
        (["-h"], 0, "Usage: lumvera-mp3", ""),
        (["--version"], 0, f"lumvera-mp3 {version}\n", ""),
        (["--no-such-option"], 2, "", "Usage: lumvera-mp3"),
        (["-x", "a.mp3"], 2, "", "Unknown option 'x'"),
    ]
    for args, rc, out, err in cases:
        r = subprocess.run([binary, *args], env=env, capture_output=True, text=True, timeout=20)
        what = " ".join(args)
        check(r.returncode == rc, f"{what}: ended with {r.returncode}, expected {rc}\n{r.stderr}")
        if out:
            check(out in r.stdout, f"{what}: printed {r.stdout!r}, expected {out!r}")
        else:
            check(r.stdout == "", f"{what}: printed {r.stdout!r} to standard output")
        if err:
            check(err in r.stderr, f"{what}: said {r.stderr!r} on standard error")
        if rc == 0:
            check("FILE" in r.stdout or args == ["--version"], f"{what}: no FILE in the usage")


def scenario_file_argument(binary, _drag):
    """A file on the command line is selected in the browser on its folder (the filter switched
    to all files where the remembered one hides it) and plays; of two, the first plays; a
    missing or unplayable file gives the error box and the window stays."""
    with Env() as env:
        tracks = Tracks(env)
        # The last run left the WAV filter behind: the MP3 given would be hidden by it.
        os.makedirs(os.path.dirname(settings_file(env)))
        with open(settings_file(env), "w") as f:
            f.write("[browser]\nfilter=*.wav\n")
        with Session(env, binary, env.root,
                     ["music/../music/" + Tracks.TONE, tracks.path(Tracks.WAV)]) as app, \
                Monitor(env) as mon:
            started(app)
            app.wait_title(tracks.path(Tracks.TONE))
            t = time.monotonic()
            mon.wait_sound(t - 5)
            hears(mon.listen(0.5), 440, "the first file given")
            names, selected = poll("the file selected", lambda: (lambda n, s: s and (n, s))(
                *app.file_list()), timeout=5)
            check(selected == Tracks.TONE, f"{selected!r} is selected")
            check(names == Tracks.NAMES, f"the list shows {names}")
            check(app.filter_shown() == "All files (*.*)", f"the filter is {app.filter_shown()}")

        for name in ("missing.mp3", Tracks.BROKEN):
            with Session(env, binary, tracks.dir, [name]) as app:
                started(app)
                box, caption, said = app.box()
                check(caption == TITLE, f"{name}: the box's caption is {caption!r}")
                check(len(said) == 1 and said[0] and said[0] != NO_DEVICE,
                      f"{name}: the box says {said!r}, not the media layer's error")
                check(said[0].startswith(tracks.path(name) + "\n"),
                      f"{name}: the box does not name the file: {said!r}")
                app.close_box(box)
                check(app.windows() == [app.main], f"{name}: the window did not stay alone")
                check(app.title() == TITLE, f"{name}: the title is {app.title()!r}")

        # A folder, as a file manager's "Open with" gives it: shown in the browser, no box.
        with Session(env, binary, env.root, ["music/"]) as app:
            started(app)
            names = poll("the folder shown", lambda: (lambda n, s: n == Tracks.NAMES and n)(
                *app.file_list()), timeout=5)
            check(names == Tracks.NAMES, f"the list shows {names}")
            time.sleep(0.3)
            check(app.windows() == [app.main], "a folder argument brought a box")
            check(app.title() == TITLE, f"the title is {app.title()!r}")


def scenario_second_instance(binary, _drag):
    """A second start hands its file to the running player and ends with 0; the running one
    plays it and comes to the front. A start without a session bus is a player of its own."""
    with Env() as env:
        tracks = Tracks(env)
        with Session(env, binary, tracks.dir) as first, Monitor(env) as mon:
            started(first)
            # A player without the session bus: its own process, its window over the first.
            alone = Env.__new__(Env)
            alone.env = dict(env.env)
            alone.env.pop("DBUS_SESSION_BUS_ADDRESS")
            alone.root, alone.a11y = env.root, None
            with Session(alone, binary, tracks.dir) as other:
                other.wait_window()
                check(other.proc.poll() is None, "the player without a bus ended")
                run(["xdotool", "windowraise", str(other.main)], env=env.env)
                poll("the other window on top", lambda: other.raised_over(first), timeout=5)

                # From another folder, with a relative name: the path is taken from there.
                t = time.monotonic()
                second = App(env, binary, env.home, ["../music/" + Tracks.WAV])
                rc = second.wait_exit(timeout=15)
                check(rc == 0, f"the second start ended with {rc}:\n{second.output()}")
                first.wait_title(tracks.path(Tracks.WAV))
                mon.wait_sound(t)
                hears(mon.listen(0.5), 660, "the file of the second start")
                poll("the running window in front", lambda: first.raised_over(other), timeout=5)

                # Without a file the running window only comes to the front.
                run(["xdotool", "windowraise", str(other.main)], env=env.env)
                poll("the other window on top", lambda: other.raised_over(first), timeout=5)
                third = App(env, binary, tracks.dir)
                check(third.wait_exit(timeout=15) == 0, "the third start did not end with 0")
                poll("the running window in front", lambda: first.raised_over(other), timeout=5)
                check(first.title() == tracks.path(Tracks.WAV), "the track changed")
                hears(mon.listen(0.3), 660, "still the same track")
                second.stop()
                third.stop()


def scenario_window_place(binary, _drag):
    """On a 1366 x 768 screen at scales 1.5 and 2 the window lies inside the screen, or centred
    on the axis where it is larger; a place the user gave it is kept for the next run while it
    still fits the screen."""
    with Env(width=1366, height=768) as env:
        tracks = Tracks(env)
        for scale in ("1.5", "2"):
            env.env["QT_SCALE_FACTOR"] = scale
            with App(env, binary, tracks.dir) as app:
                app.wait_window()
                # The window settles at its size once shown.
                time.sleep(0.5)
                x, y, w, h = app.geometry()
                check(w > 417 and h > 508, f"at {scale} the window is {w} x {h}")
                check(0 <= x and x + w <= 1366, f"at {scale}: x {x}, width {w}")
                if h <= 768:
                    check(0 <= y and y + h <= 768, f"at {scale}: y {y}, height {h}")
                else:
                    check(abs(y + h / 2 - 384) <= 1, f"at {scale}: y {y} of {h} not centred")
        env.env.pop("QT_SCALE_FACTOR")

        with App(env, binary, tracks.dir) as app:
            app.wait_window()
            check(app.geometry()[:2] == (266, 111), f"first run at {app.geometry()[:2]}")
            env.xdotool("windowmove", app.main, 700, 200)
            poll("the window moved", lambda: app.geometry()[:2] == (700, 200), timeout=5)
            poll("the place kept", lambda: read_settings(env).get(
                "window", "position", fallback=None) == "@Point(700 200)", timeout=5)
        with App(env, binary, tracks.dir) as app:
            app.wait_window()
            poll("the kept place", lambda: app.geometry()[:2] == (700, 200), timeout=5)
        # A place off the screen (a screen that is gone) is not used.
        with open(settings_file(env), "w") as f:
            f.write("[window]\nposition=@Point(1500 300)\n")
        with App(env, binary, tracks.dir) as app:
            app.wait_window()
            time.sleep(0.3)
            check(app.geometry()[:2] == (266, 111), f"placed at {app.geometry()[:2]}")


def scenario_stale_hand_over(binary, _drag):
    """A second start that gave up on a stopped player starts a player of its own; when the
    stopped one goes on, it drops the request its sender stopped waiting for."""
    with Env() as env:
        tracks = Tracks(env)
        with Session(env, binary, tracks.dir) as first:
            started(first)
            os.kill(first.proc.pid, signal.SIGSTOP)
            try:
                second = Session(env, binary, tracks.dir, [tracks.path(Tracks.WAV)])
                # Both of its hand-overs time out before it shows a window of its own.
                second.wait_window(timeout=30)
                second.wait_title(tracks.path(Tracks.WAV))
            finally:
                os.kill(first.proc.pid, signal.SIGCONT)
            with second:
                # The requests are read now; one that were played would show at once.
                first.windows()
                time.sleep(2)
                check(first.title() == TITLE, f"the first player took the stale request: "
                      f"{first.title()!r}")
                check(second.proc.poll() is None, "the second player ended")


def scenario_media_controls(binary, _drag):
    """playerctl sees who the player is and its track, and drives it: play-pause, stop, play,
    the volume both ways; every change is signalled; OpenUri plays, Quit ends it."""
    with Env() as env:
        tracks = Tracks(env)
        tag(env, tracks.path(Tracks.TONE), b"Sine Wave", b"The Oscillators", b"Test Signals")
        with Session(env, binary, tracks.dir) as app, Monitor(env) as mon:
            started(app)
            watch = BusWatch(env)
            poll("the player on the bus", lambda: "lumvera" in run(
                ["playerctl", "--list-all"], env=env.env, check_rc=False).stdout, timeout=10)
            check("'Lumvera MP3'" in mpris_get(env, "org.mpris.MediaPlayer2", "Identity"),
                  "Identity")
            check("'lumvera-mp3'" in mpris_get(env, "org.mpris.MediaPlayer2", "DesktopEntry"),
                  "DesktopEntry")
            for prop in ("CanGoNext", "CanGoPrevious", "CanSeek"):
                check("false" in mpris_get(env, "org.mpris.MediaPlayer2.Player", prop), prop)
            check(playerctl(env, "status") == "Stopped", "status before any track")
            playerctl(env, "play-pause", check_rc=False)  # nothing to play: no box
            time.sleep(0.3)
            check(app.other_windows() == [], "play-pause without a track opened a box")

            mark = watch.mark()
            app.file_item(Tracks.TONE, tracks, clicks=2)
            poll("Playing", lambda: playerctl(env, "status") == "Playing", timeout=10)
            watch.changed(mark, "'PlaybackStatus': <'Playing'>")
            watch.changed(mark, "'xesam:title': <'Sine Wave'>")
            meta = playerctl(env, "metadata", "--format",
                             "{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}|{{mpris:length}}|"
                             "{{xesam:url}}|{{mpris:trackid}}")
            title, artist, album, length, url, trackid = meta.split("|")
            check((title, artist, album) == ("Sine Wave", "The Oscillators", "Test Signals"),
                  f"metadata {meta!r}")
            check(abs(int(length) - 12_000_000) < 300_000, f"length {length} us, not 12 s")
            check(url == "file://" + tracks.path(Tracks.TONE), f"url {url!r}")
            check(trackid.strip("'").startswith("/"), f"trackid {trackid!r}")
            labels = app.labels()
            check((labels["Title"], labels["Artist"], labels["Album"]) == (title, artist, album),
                  f"the labels show {labels}")

            mark = watch.mark()
            playerctl(env, "play-pause")
            poll("Paused", lambda: playerctl(env, "status") == "Paused", timeout=5)
            watch.changed(mark, "'PlaybackStatus': <'Paused'>")
            mon.wait_silence(timeout=5)
            t = time.monotonic()
            playerctl(env, "play-pause")
            mon.wait_sound(t)
            hears(mon.listen(0.5), 440, "after the second play-pause")

            # Stop pauses and goes back to the start: Play then plays the start tone again.
            app.file_item(Tracks.START, tracks, clicks=2)
            app.wait_title(tracks.path(Tracks.START))
            mon.wait_silence(timeout=6)  # past the 2 s tone
            mark = watch.mark()
            playerctl(env, "stop")
            poll("Stopped", lambda: playerctl(env, "status") == "Stopped", timeout=5)
            watch.changed(mark, "'PlaybackStatus': <'Stopped'>")
            check(abs(float(playerctl(env, "position"))) < 0.2, "stop did not go to the start")
            t = time.monotonic()
            playerctl(env, "play")
            heard = mon.wait_sound(t, timeout=5)

            # Position runs with what is heard from the first sample on: no stall after the
            # start, no lag behind it.
            def position():
                before = time.monotonic()
                us = int(re.search(r"int64 (\d+)", mpris_get(
                    env, "org.mpris.MediaPlayer2.Player", "Position")).group(1))
                return (before + time.monotonic()) / 2, us / 1e6
            samples = [position() for _ in range(6) if time.sleep(0.1) is None]
            for at, pos in samples:
                check(abs(pos - (at - heard)) < 0.25,
                      f"{at - heard:.2f} s after the first sound the position is {pos:.2f} s")
            check(abs(frequency(mon.listen(0.5)) - 1000) < 50, "play after stop: not the start")

            # The volume is the master volume, read and set both ways, and the bar shows it.
            def bar_settles():
                first = app.bar_shot()
                time.sleep(0.15)
                return first if app.bar_shot() == first else None

            bars = {}
            for share, sink in ((0.0, 0), (1.0, 65536), (0.25, 16384), (0.5, 32768)):
                mark = watch.mark()
                playerctl(env, "volume", str(share))
                poll(f"sink volume {sink}", lambda: env.sink_volume() == sink, timeout=5)
                watch.changed(mark, f"'Volume': <{share}>")
                if share in (0.0, 1.0):
                    bars[share] = poll("the bar to settle", bar_settles, timeout=5)
                else:
                    poll(f"the bar at {share:.0%}", lambda: abs(
                        fill(app.bar_shot(), bars[1.0], bars[0.0]) - share) < 0.04, timeout=5)
            # Set at silence, it reads back what the output has: nothing, not 0.050003.
            playerctl(env, "volume", "0.05")
            poll("sink volume 0", lambda: env.sink_volume() == 0, timeout=5)
            poll("volume 0 read back", lambda: playerctl(env, "volume") == "0.000000", timeout=5)
            mark = watch.mark()
            env.set_sink_volume(49152)
            poll("volume 0.75", lambda: playerctl(env, "volume") == "0.750000", timeout=5)
            watch.changed(mark, "'Volume': <0.75>")

            # OpenUri plays a file:// URI; any other URI is refused with an error.
            t = time.monotonic()
            playerctl(env, "open", "file://" + tracks.path(Tracks.WAV))
            app.wait_title(tracks.path(Tracks.WAV))
            mon.wait_sound(t)
            hears(mon.listen(0.5), 660, "the opened URI")
            # Only a local file's absolute path is taken; the error says why not.
            wav = tracks.path(Tracks.WAV)
            for uri, reason in (("http://example.org/a.mp3", "file://"),
                                (f"file://{wav}%00.mp3", "NUL"),
                                (f"file://otherhost{wav}", "otherhost"),
                                ("file:" + Tracks.WAV, "not absolute")):
                r = run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path",
                         MPRIS_PATH, "--method", "org.mpris.MediaPlayer2.Player.OpenUri", uri],
                        env=env.env, check_rc=False)
                check(r.returncode != 0 and reason in r.stderr, f"{uri}: {r.stderr!r}")
            time.sleep(0.3)
            check(app.other_windows() == [], "a refused URI opened a box")
            check(app.title() == wav, f"a refused URI changed the track: {app.title()!r}")
            # Characters left unescaped, as some clients send them, and a localhost.
            unescaped = os.path.join(tracks.dir, "Музыка ünï.mp3")
            shutil.copy(tracks.path(Tracks.TONE), unescaped)
            for uri in ("file://" + unescaped, "file://localhost" + tracks.path(Tracks.START)):
                t = time.monotonic()
                run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path", MPRIS_PATH,
                     "--method", "org.mpris.MediaPlayer2.Player.OpenUri", uri], env=env.env)
                app.wait_title(uri[len("file://localhost"):] if "localhost" in uri
                               else unescaped)
                mon.wait_sound(t)

            # XF86AudioStop stops as Stop does: paused at the start.
            app.key("XF86AudioStop", win=app.main)
            poll("Stopped by the key", lambda: playerctl(env, "status") == "Stopped", timeout=5)
            check(abs(float(playerctl(env, "position"))) < 0.2, "the stop key did not rewind")
            mon.wait_silence(timeout=5)

            # A file that fails to open: its box names it; the window, its title and the
            # metadata all stay with the track that opened last.
            playing = tracks.path(Tracks.START)
            run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path", MPRIS_PATH,
                 "--method", "org.mpris.MediaPlayer2.Player.OpenUri",
                 "file://" + os.path.join(tracks.dir, "gone.mp3")], env=env.env)
            box, caption, said = app.box()
            check(said and said[0].startswith(os.path.join(tracks.dir, "gone.mp3") + "\n"),
                  f"the box does not name the file: {said!r}")
            app.close_box(box)
            meta = mpris_get(env, "org.mpris.MediaPlayer2.Player", "Metadata")
            check(app.title() == playing and caption == playing
                  and f"'xesam:url': <'file://{playing}'>" in meta,
                  f"title {app.title()!r}, box caption {caption!r}, metadata {meta!r}")

            run(["gdbus", "call", "--session", "--dest", MPRIS, "--object-path", MPRIS_PATH,
                 "--method", "org.mpris.MediaPlayer2.Quit"], env=env.env)
            check(app.wait_exit() == 0, "Quit did not end the player with 0")
            mon.wait_silence(timeout=5)


def scenario_drop(binary, drag):
    """A file dragged from another program and dropped on the window plays as if given on the
    command line; a drag that holds no file is refused."""
    with Env() as env:
        tracks = Tracks(env)
        with Session(env, binary, env.root) as app, Monitor(env) as mon:
            started(app)
            for files, dropped in (([tracks.path(Tracks.WAV), tracks.path(Tracks.TONE)], True),
                                   (["https://example.org/x.mp3"], False)):
                source = App(env, drag, env.root, files)
                try:
                    win = source.wait_window()
                    t = time.monotonic()
                    env.xdotool("mousemove", "--window", win, 60, 40)
                    env.xdotool("mousedown", 1)
                    env.xdotool("mousemove", 70, 45)
                    time.sleep(0.2)
                    wx, wy, ww, wh = app.geometry()
                    # In steps, as a hand moves: each step is an XDND position message.
                    for i in range(1, 9):
                        env.xdotool("mousemove", 60 + (wx + ww // 2 - 60) * i // 8,
                                    40 + (wy + wh // 2 - 40) * i // 8)
                        time.sleep(0.05)
                    time.sleep(0.3)  # the target's answer to the last position arrives first
                    env.xdotool("mouseup", 1)
                    said = poll("the drag to end", lambda: source.output().strip(), timeout=10)
                    check(said == ("dropped" if dropped else "refused"),
                          f"the drag of {files} was {said}")
                finally:
                    source.stop()
            # The first file of the drop: the browser on its folder, it selected and playing.
            app.wait_title(tracks.path(Tracks.WAV))
            mon.wait_sound(t - 10)
            hears(mon.listen(0.5), 660, "the dropped file")
            names, selected = app.file_list()
            check(selected == Tracks.WAV, f"{selected!r} is selected after the drop")
            check(app.other_windows() == [], "a box is open after the refused drag")


def scenario_settings(binary, _drag):
    """The folder and filter last shown are kept; a start from the home folder opens the kept
    folder, a start elsewhere opens there; a settings file that cannot be read or written
    changes nothing for the player and is not overwritten."""
    with Env() as env:
        tracks = Tracks(env)
        other = os.path.join(env.root, "other")
        os.makedirs(other)
        for name in ("x.wav", "y.mp3"):
            os.link(tracks.path(Tracks.WAV if name.endswith("wav") else Tracks.TONE),
                    os.path.join(other, name))

        with Session(env, binary, tracks.dir) as app:
            started(app)
            combos = [ext for role, _, _, ext in env.a11y.controls(app.proc.pid)
                      if role == "combo box" and ext]
            x, y, w, h = combos[-1]
            wx, wy = app.geometry()[:2]
            app.click(x - wx + w // 2, y - wy + h // 2)
            time.sleep(0.3)
            app.env.xdotool("key", "--delay", 60, "Down", "Down", "Down", "Return")
            poll("the WAV filter", lambda: app.filter_shown() == "WAV files(*.wav)", timeout=5)
            app.menu_command("Exit")
            check(app.wait_exit() == 0, "Exit did not end with 0")
        kept = read_settings(env)
        check(kept.get("browser", "filter", fallback=None) == "*.wav",
              f"filter kept: {dict(kept['browser']) if 'browser' in kept else None}")

        # From a desktop menu (the home folder, or /): the folder kept, with the filter kept.
        for cwd in (env.home, "/"):
            with Session(env, binary, cwd) as app:
                started(app)
                names, _ = poll("the kept folder", lambda: (lambda n, s: n == [Tracks.WAV] and (
                    n, s))(*app.file_list()), timeout=5)
                check(app.filter_shown() == "WAV files(*.wav)", f"from {cwd}: filter")
        # From a terminal elsewhere: that folder, and it is kept for the next time.
        with Session(env, binary, other) as app:
            started(app)
            check(app.file_list()[0] == ["x.wav"], f"from {other}: {app.file_list()[0]}")
            app.menu_command("Exit")
            app.wait_exit()
        with Session(env, binary, env.home) as app:
            started(app)
            check(app.file_list()[0] == ["x.wav"], "the folder last shown was not kept")

        # A settings file that is a folder, and a configuration folder that is a file: the
        # player starts where it is started, plays, and leaves both as they were.
        cases = []
        broken = os.path.join(env.root, "config-folder-is-file")
        with open(broken, "wb") as f:
            f.write(b"\xff\xfe not settings\n")
        cases.append((broken, lambda: open(broken, "rb").read() == b"\xff\xfe not settings\n"))
        as_dir = os.path.join(env.root, "config-settings-is-folder")
        os.makedirs(os.path.join(as_dir, *SETTINGS))
        cases.append((as_dir, lambda: os.listdir(os.path.join(as_dir, *SETTINGS)) == []))
        # A FIFO there would hold the start for a writer that never comes.
        as_fifo = os.path.join(env.root, "config-settings-is-fifo")
        os.makedirs(os.path.join(as_fifo, SETTINGS[0]))
        fifo = os.path.join(as_fifo, *SETTINGS)
        os.mkfifo(fifo)
        cases.append((as_fifo, lambda: stat.S_ISFIFO(os.stat(fifo).st_mode)))
        for config, unchanged in cases:
            env.env["XDG_CONFIG_HOME"] = config
            with Session(env, binary, tracks.dir) as app, Monitor(env) as mon:
                started(app)
                check(app.file_list()[0] == Tracks.NAMES, f"{config}: {app.file_list()[0]}")
                t = time.monotonic()
                app.file_item(Tracks.WAV, tracks, clicks=2)
                mon.wait_sound(t)
                app.menu_command("Exit")
                check(app.wait_exit() == 0, f"{config}: the player did not end with 0")
                check("settings" in app.output(), f"{config}: nothing said:\n{app.output()}")
            check(unchanged(), f"{config} was changed")


def scenario_tag_encoding(binary, _drag):
    """cp1251 bytes flagged ISO-8859-1 show as ISO-8859-1 under a Western locale and as
    Cyrillic once File > Tag encoding says so, at once and in the next run; a Russian locale
    starts with Cyrillic."""
    western, cyrillic = CP1251_TITLE.decode("latin-1"), CP1251_TITLE.decode("cp1251")
    with Env() as env:
        tracks = Tracks(env)
        tag(env, tracks.path(Tracks.TONE), CP1251_TITLE)
        # C.UTF-8: a Western session whose tools (gdbus) still print every letter.
        env.env["LANG"] = "C.UTF-8"
        for key in ("LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"):
            env.env.pop(key, None)
        with Session(env, binary, tracks.dir, [Tracks.TONE]) as app:
            started(app)
            watch = BusWatch(env)
            poll("the Western title", lambda: app.labels().get("Title") == western, timeout=10)
            check(mpris_title(env) == western, f"MPRIS title {mpris_title(env)!r}")
            mark = watch.mark()
            app.key("alt+f", win=app.main)
            menu_pick(app, "Tag encoding")
            menu_pick(app, "Cyrillic (Windows-1251)")
            poll("the Cyrillic title", lambda: app.labels().get("Title") == cyrillic, timeout=5)
            check(mpris_title(env) == cyrillic, f"MPRIS title {mpris_title(env)!r}")
            watch.changed(mark, "Metadata")
            check(app.title() == tracks.path(Tracks.TONE), "the track was reopened")
        kept = read_settings(env)
        check(kept.get("tags", "codepage", fallback="") == "windows-1251",
              "the code page was not kept")
        with Session(env, binary, tracks.dir, [Tracks.TONE]) as app:
            started(app)
            poll("the kept Cyrillic title", lambda: app.labels().get("Title") == cyrillic,
                 timeout=10)

        # A Russian session with nothing chosen yet. The locale need not be installed: the
        # player goes by its name.
        env.env["XDG_CONFIG_HOME"] = os.path.join(env.root, "fresh-config")
        env.env["LANG"] = "ru_RU.UTF-8"
        with Session(env, binary, tracks.dir, [Tracks.TONE]) as app:
            # The window speaks Russian: its buttons have no English hints to be found by.
            app.wait_window()
            poll("the Cyrillic title of a Russian session",
                 lambda: mpris_title(env) == cyrillic, timeout=10)


def scenario_window_icon(binary, _drag):
    """The window carries the theme's icon at every drawn size, pixel for pixel."""
    with Env(a11y=False) as env:
        tracks = Tracks(env)
        with Session(env, binary, tracks.dir) as app:
            app.wait_window()
            icons = poll("the window icon", lambda: window_icons(env, app.main), timeout=10)
            check(sorted(icons) == [(n, n) for n in ICON_SIZES], f"icon sizes {sorted(icons)}")
            for n in (16, 48, 256):
                png = os.path.join(ICON_DIR, "hicolor", f"{n}x{n}", "apps", "lumvera-mp3.png")
                rgba = subprocess.run(["convert", png, "-depth", "8", "rgba:-"],
                                      capture_output=True, timeout=30).stdout
                check(len(rgba) == n * n * 4, f"cannot read {png}")
                want = [rgba[k + 3] << 24 | rgba[k] << 16 | rgba[k + 1] << 8 | rgba[k + 2]
                        for k in range(0, len(rgba), 4)]
                # Fully transparent pixels may carry any colour.
                differ = sum(1 for a, b in zip(icons[(n, n)], want)
                             if a != b and (a >> 24 or b >> 24))
                check(differ == 0, f"{n} px: {differ} pixels differ from {png}")


APP_SERVICE = "org.lumvera.LumveraMP3"
APP_PATH = "/org/lumvera/LumveraMP3"


def app_call(env, method, *args):
    """A call of org.freedesktop.Application on the player's name, as a desktop makes it."""
    return run(["gdbus", "call", "--session", "--dest", APP_SERVICE, "--object-path", APP_PATH,
                "--method", f"org.freedesktop.Application.{method}", *args], env=env.env,
               check_rc=False)


def scenario_desktop_actions(binary, _drag):
    """The desktop entry's actions and a file reach the running player from a start that has no
    display at all; requests it can't take are refused with a reason; with no player running,
    the bus starts one for a desktop's request (D-Bus activation) and it does what was asked."""
    with Env() as env:
        tracks = Tracks(env)
        headless = dict(env.env)
        headless.pop("DISPLAY")
        with Session(env, binary, tracks.dir, [tracks.path(Tracks.TONE)]) as first, \
                Monitor(env) as mon:
            started(first)
            mon.wait_sound(first.start_time, timeout=15)
            for option, now in (("--pause", "Paused"), ("--play", "Playing")):
                r = run([binary, option], env=headless, check_rc=False, timeout=15)
                check(r.returncode == 0, f"{option} ended with {r.returncode}: {r.stderr}")
                wait_status(env, now, timeout=5)
            hears(mon.listen(0.5), 440, "the track again after --play")
            check(first.proc.poll() is None, "the running player ended")

            r = run([binary, tracks.path(Tracks.WAV)], env=headless, check_rc=False, timeout=15)
            check(r.returncode == 0, f"the hand-over ended with {r.returncode}: {r.stderr}")
            first.wait_title(tracks.path(Tracks.WAV))
            hears(mon.listen(0.5), 660, "the file handed over without a display")

            for method, args, why in (
                    ("ActivateAction", ["stop", "[]", "{}"], "No action stop"),
                    ("Open", ["['http://example.org/a.mp3']", "{}"], "only file:// URIs"),
                    ("Open", ["['file://elsewhere/music/a.mp3']", "{}"], "not a local file")):
                r = app_call(env, method, *args)
                check(r.returncode != 0 and why in r.stderr,
                      f"{method} {args} was not refused with '{why}': {r.stdout}{r.stderr}")
            check(tracks.path(Tracks.WAV) in first.title(), "a refused request changed the track")

    with Env() as env:
        tracks = Tracks(env)
        services = os.path.join(env.env["XDG_DATA_HOME"], "dbus-1", "services")
        os.makedirs(services)
        with open(os.path.join(services, APP_SERVICE + ".service"), "w") as f:
            f.write(f"[D-BUS Service]\nName={APP_SERVICE}\nExec={binary}\n")
        run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
             "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ReloadConfig"],
            env=env.env)
        with Monitor(env) as mon:
            t = time.monotonic()
            uri = "file://" + tracks.path(Tracks.WAV).replace(" ", "%20")
            r = app_call(env, "Open", f"['{uri}']", "{}")
            pid = None
            try:
                check(r.returncode == 0, f"Open through activation failed: {r.stderr}")
                pid = int(run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                               "--object-path", "/org/freedesktop/DBus", "--method",
                               "org.freedesktop.DBus.GetConnectionUnixProcessID", APP_SERVICE],
                              env=env.env).stdout.strip("()\n, ").split()[-1])
                mon.wait_sound(t, timeout=15)
                hears(mon.listen(0.5), 660, "the file of the request that started the player")
            finally:
                if pid:
                    os.kill(pid, 15)


FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tagformats",
                        "fixtures.py")


def scenario_container_tags(binary, _drag):
    """A file of each container, tagged by mutagen in Cyrillic and CJK with a cover: the labels
    and the media controls' metadata (genre, comment, year, track number, the cover as a file
    of the cache folder) are what mutagen reads; a track without a cover has no art."""
    with Env() as env:
        tracks = Tracks(env)
        made = run(["/usr/bin/python3", FIXTURES, "make", tracks.dir], env=env.env).stdout.split()
        with Session(env, binary, tracks.dir) as app:
            started(app)
            poll("the player on the bus", lambda: "lumvera" in run(
                ["playerctl", "--list-all"], env=env.env, check_rc=False).stdout, timeout=10)
            for path in [p for p in made if os.path.basename(p).startswith("mutagen")]:
                name = os.path.basename(path)
                ref = dict(line.split("=", 1) for line in run(
                    ["/usr/bin/python3", FIXTURES, "read", path], env=env.env).stdout.splitlines())
                playerctl(env, "open", "file://" + path)
                app.wait_title(path)
                poll(f"{name}: its title", lambda: app.labels().get("Title") == ref["Title"],
                     timeout=10)
                labels = app.labels()
                for key in ("Title", "Artist", "Album", "Year", "Genre", "Comment"):
                    check(labels.get(key) == ref[key],
                          f"{name}: {key} label {labels.get(key)!r}, mutagen {ref[key]!r}")
                art = poll(f"{name}: the cover", lambda: playerctl(
                    env, "metadata", "mpris:artUrl", check_rc=False) or None, timeout=10)
                meta = playerctl(env, "metadata", "--format",
                                 "{{xesam:title}}|{{xesam:artist}}|{{xesam:album}}|"
                                 "{{xesam:genre}}|{{xesam:comment}}|{{xesam:contentCreated}}|"
                                 "{{xesam:trackNumber}}")
                expected = "|".join([ref["Title"], ref["Artist"], ref["Album"], ref["Genre"],
                                     ref["Comment"], ref["Year"] + "-01-01T00:00:00Z",
                                     ref["Track"]])
                check(meta == expected, f"{name}: metadata {meta!r}, mutagen {expected!r}")
                check(art.startswith("file://" + env.env["XDG_CACHE_HOME"] + "/lumvera-mp3/"),
                      f"{name}: art URL {art!r}")
                with open(art[len("file://"):], "rb") as f, open(path + ".cover", "rb") as g:
                    check(f.read() == g.read(), f"{name}: the cover file is not the front cover")
            # An MP3 without a cover: no art, no genre.
            playerctl(env, "open", "file://" + tracks.path(Tracks.TONE))
            app.wait_title(tracks.path(Tracks.TONE))
            time.sleep(1)
            check(playerctl(env, "metadata", "mpris:artUrl", check_rc=False) == "",
                  "art for a track without a cover")


SCENARIOS = {
    "window_icon": scenario_window_icon,
    "command_line": scenario_command_line,
    "file_argument": scenario_file_argument,
    "second_instance": scenario_second_instance,
    "stale_hand_over": scenario_stale_hand_over,
    "window_place": scenario_window_place,
    "desktop_actions": scenario_desktop_actions,
    "media_controls": scenario_media_controls,
    "drop": scenario_drop,
    "settings": scenario_settings,
    "tag_encoding": scenario_tag_encoding,
    "container_tags": scenario_container_tags,
}


def main(argv):
    if len(argv) != 4 or (argv[3] not in SCENARIOS and argv[3] != "all"):
        print(__doc__, file=sys.stderr)
        return 2
    binary, drag = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    return run_scenarios(SCENARIOS, argv[3], lambda scenario: scenario(binary, drag))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
