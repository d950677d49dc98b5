#!/usr/bin/env python3
"""The player in the user's language: the real program on a virtual display, started with the
locale a desktop session gives it, its controls and its File > Open dialog read over the
accessibility bus as a screen reader reads them, its --help read from its output.

Usage: test_desktop_l10n.py BINARY SCENARIO   (SCENARIO: one of the names in SCENARIOS, or
"all")"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import App, Env, Failure, check, poll  # noqa: E402
from procs import run_scenarios  # noqa: E402

ENGLISH = {"buttons": ["Play", "Pause", "Volume Up", "Volume Down", "Close"],
           "lists": ["Files", "Folders"], "slider": "Volume",
           "dialog": "Open", "dialog_buttons": ["Open", "Cancel"],
           "usage": "Usage: lumvera-mp3 [options] [FILE...]",
           "about": "Lumvera MP3, a small skinned audio player."}
GERMAN = {"buttons": ["Wiedergabe", "Pause", "Lautstärke erhöhen", "Lautstärke verringern",
                      "Schließen"],
          "lists": ["Dateien", "Ordner"], "slider": "Lautstärke",
          "dialog": "Öffnen", "dialog_buttons": ["Öffnen", "Abbrechen"],
          "usage": "Aufruf: lumvera-mp3 [Optionen] [DATEI...]",
          "about": "Lumvera MP3, ein kleiner Audioplayer mit Skins."}

RUSSIAN = {"buttons": ["Воспроизвести", "Пауза", "Увеличить громкость", "Уменьшить громкость",
                       "Закрыть"],
           "lists": ["Файлы", "Папки"], "slider": "Громкость",
           "dialog": "Открыть", "dialog_buttons": ["Открыть", "Отмена"],
           "usage": "Использование: lumvera-mp3 [параметры] [ФАЙЛ...]",
           "about": "Lumvera MP3 — небольшой аудиопроигрыватель"}

def with_locale(env, **variables):
    """The environment of a session in that locale: the message variables it names set, the
    others gone."""
    for name in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"):
        env.pop(name, None)
    env.update(variables)
    return env


def check_help(binary, env, texts):
    r = subprocess.run([binary, "--help"], env=env, capture_output=True, text=True, timeout=20)
    check(r.returncode == 0, f"--help ended with {r.returncode}: {r.stderr}")
    check(r.stdout.startswith(texts["usage"] + "\n"), f"--help began {r.stdout[:80]!r}")
    check(texts["about"] in r.stdout, f"--help does not say {texts['about']!r}:\n{r.stdout}")
    check(r.stderr == "", f"--help wrote {r.stderr!r} to standard error")


def check_window(binary, env, texts):
    """The window's controls named in the language, its open dialog too; nothing said about
    the language on the program's output."""
    folder = tempfile.mkdtemp(dir=env.root)
    with App(env, binary, folder) as app:
        app.wait_window()
        a11y = env.a11y

        wanted = [("push button", b) for b in texts["buttons"]]
        wanted += [("list", n) for n in texts["lists"]] + [("slider", texts["slider"])]
        missing = wanted

        def named():
            nonlocal missing
            found = {(role, name) for role, name, _, _ in a11y.controls(app.proc.pid)}
            missing = [w for w in wanted if w not in found]
            return not missing
        try:
            poll("the controls' names", named, timeout=10, interval=0.2)
        except Failure:
            raise Failure(f"no control is named {missing}: "
                          f"{[c[:2] for c in a11y.controls(app.proc.pid)]}")

        app.key("ctrl+o", win=app.main)
        box = app.wait_box()

        def dialog():
            for dest, path in a11y.windows(app.proc.pid):
                if a11y.role(dest, path) == "dialog":
                    buttons, stack = [], [(dest, path)]
                    while stack:
                        d, p = stack.pop()
                        if a11y.role(d, p) == "push button" and a11y.name(d, p):
                            buttons.append(a11y.name(d, p))
                        stack.extend(a11y.children(d, p))
                    return a11y.name(dest, path), buttons
            return None
        name, buttons = poll("the open dialog over the accessibility bus", dialog, timeout=10)
        check(name == texts["dialog"], f"the dialog is named {name!r}")
        for b in texts["dialog_buttons"]:
            check(b in buttons, f"the dialog has no button {b!r}: {buttons}")
        app.key("Escape", win=box)
        poll("the dialog to close", lambda: box not in app.windows(), timeout=5)
        # Qt's accessibility bridge says things of its own while the dialog is walked; about
        # the language, nothing is said.
        said = [line for line in app.output().splitlines()
                if any(w in line.lower() for w in ("translat", ".qm", "catalog", "locale"))]
        check(not said, f"the program said: {said}")


def installed_copy(binary, root, catalogues):
    """The program laid out as installed under root (the command and the player it becomes),
    its catalogue folder holding these files (name -> bytes)."""
    share = os.path.join(root, "share", "lumvera-mp3")
    player = os.path.join("libexec", "lumvera-mp3", "lumvera-mp3-player")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.dirname(os.path.join(root, player)))
    os.makedirs(os.path.join(share, "translations"))
    copy = os.path.join(root, "bin", "lumvera-mp3")
    shutil.copy(binary, copy)
    shutil.copy(os.path.join(os.path.dirname(binary), "..", player), os.path.join(root, player))
    os.symlink(os.path.realpath(os.path.join(os.path.dirname(binary), "..", "share",
                                             "lumvera-mp3", "skins")),
               os.path.join(share, "skins"))
    for name, data in catalogues.items():
        with open(os.path.join(share, "translations", name), "wb") as f:
            f.write(data)
    return copy


def scenario_german(binary):
    """Under de_DE.UTF-8 the controls, Qt's open dialog and --help are German."""
    with Env(sound=True) as env:
        with_locale(env.env, LANG="de_DE.UTF-8")
        check_help(binary, env.env, GERMAN)
        check_window(binary, env, GERMAN)


def scenario_russian(binary):
    """Under ru_RU.UTF-8 the same in Russian: another script, and Qt's catalogue of another
    language."""
    with Env(sound=True) as env:
        with_locale(env.env, LANG="ru_RU.UTF-8")
        check_help(binary, env.env, RUSSIAN)
        check_window(binary, env, RUSSIAN)


def scenario_english(binary):
    """Under C, en_US.UTF-8, and C with a LANGUAGE list (which C overrides, as gettext has it),
    every text is the English one."""
    for variables in ({"LANG": "C"}, {"LANG": "en_US.UTF-8"},
                      {"LC_ALL": "C.UTF-8", "LANGUAGE": "de:ru", "LANG": "de_DE.UTF-8"}):
        with Env(sound=True) as env:
            with_locale(env.env, **variables)
            try:
                check_help(binary, env.env, ENGLISH)
                check_window(binary, env, ENGLISH)
            except Failure as e:
                raise Failure(f"under {variables}: {e}")


def scenario_fallback(binary):
    """A language without a catalogue, and a damaged catalogue in the installed folder: the
    texts fall back (to the compiled-in catalogue, or to English) and nothing is said."""
    with Env(sound=True) as env:
        root = os.path.join(env.root, "installed")
        # Swedish: a language neither the program nor Qt has a catalogue for; its catalogue
        # here is empty, the German one cut off after the magic number.
        copy = installed_copy(binary, root, {"lumvera-mp3_de.qm": b"\x3c\xb8\x64\x18\xca\xef",
                                             "lumvera-mp3_sv.qm": b""})
        for variables, texts in (({"LANG": "de_DE.UTF-8", "LANGUAGE": "sv"}, ENGLISH),
                                 ({"LANG": "de_DE.UTF-8"}, GERMAN)):
            with_locale(env.env, **variables)
            try:
                check_help(copy, env.env, texts)
                check_window(copy, env, texts)
            except Failure as e:
                raise Failure(f"under {variables}: {e}")


SCENARIOS = {
    "german": scenario_german,
    "russian": scenario_russian,
    "english": scenario_english,
    "fallback": scenario_fallback,
}


def main(argv):
    if len(argv) != 3 or (argv[2] not in SCENARIOS and argv[2] != "all"):
        print(__doc__, file=sys.stderr)
        return 2
    binary = os.path.abspath(argv[1])
    return run_scenarios(SCENARIOS, argv[2], lambda scenario: scenario(binary))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
