#!/usr/bin/env python3
"""The installed program as the desktop, the software centres and the package tools see it:
`cmake --install` into a private prefix, then the freedesktop validators, GIO's own lookup of
the applications for a file's type, the manual page reader and the icon files themselves.

Usage: test_packaging.py BUILD_DIR SOURCE_DIR VERSION ICONGEN SCENARIO
SCENARIO is one of the names in SCENARIOS. Each one installs into a prefix of its own."""

import configparser
import fcntl
import gzip
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

DESKTOP_ID = "lumvera-mp3.desktop"
ICON = "lumvera-mp3"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


class Failure(AssertionError):
    pass


def check(cond, message):
    if not cond:
        raise Failure(message)


def run(args, env=None, check_rc=True, text=True, **kw):
    r = subprocess.run(args, env=env, capture_output=True, text=text, timeout=120, **kw)
    if check_rc and r.returncode != 0:
        err = r.stderr if text else r.stderr.decode(errors="replace")
        out = r.stdout if text else ""
        raise Failure(f"{' '.join(args)} failed ({r.returncode}):\n{out}{err}")
    return r


class Installed:
    """The build installed into a temporary prefix, and a private home that keeps the user's
    own desktop settings out of every lookup."""

    def __init__(self, build):
        self.root = tempfile.mkdtemp(prefix="lumvera-packaging.")
        self.prefix = os.path.join(self.root, "usr")
        # Every install rewrites the build's install_manifest.txt: one at a time, and each
        # keeps a copy of its own.
        with open(os.path.join(build, "install_manifest.lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            run(["cmake", "--install", build, "--prefix", self.prefix])
            self.manifest = os.path.join(self.root, "install_manifest.txt")
            shutil.copyfile(os.path.join(build, "install_manifest.txt"), self.manifest)
        self.share = os.path.join(self.prefix, "share")
        home = os.path.join(self.root, "home")
        os.makedirs(home)
        self.env = dict(os.environ)
        self.env.update({
            "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_DIRS": f"{self.share}:/usr/share",
            "PATH": f"{os.path.join(self.prefix, 'bin')}:{os.environ.get('PATH', '/usr/bin:/bin')}",
        })

    def path(self, *parts):
        return os.path.join(self.share, *parts)

    def desktop_entry(self):
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(self.path("applications", DESKTOP_ID), encoding="utf-8")
        check(parser.has_section("Desktop Entry"), "the desktop entry has no [Desktop Entry]")
        return parser["Desktop Entry"]

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def picture_size(path):
    out = run(["identify", "-format", "%w %h", path]).stdout.split()
    return int(out[0]), int(out[1])


def raw_pixels(path, fmt="rgba", background=None, size=None):
    """The picture's pixels as bytes: straight RGBA, or RGB laid over a background colour."""
    args = ["convert"]
    if path.endswith(".svg"):
        png = path + ".png"
        run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, path])
        path = png
    args.append(path)
    if background:
        args += ["-background", background, "-flatten"]
    args += ["-depth", "8", f"{fmt}:-"]
    return run(args, text=False).stdout


def luminance(r, g, b):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


# --- scenarios --------------------------------------------------------------------------------

def scenario_installed_tree(build, source, version, icongen):
    """What the validators of the desktop and the software centres accept, and what the entry,
    the metainfo and the package documents point at is really there."""
    with Installed(build) as tree:
        desktop = tree.path("applications", DESKTOP_ID)
        r = run(["desktop-file-validate", desktop], check_rc=False)
        # SingleMainWindow came with version 1.5 of the desktop entry format; the validator of
        # Debian 12 predates it and takes it for an unknown key. Nothing else is let through.
        complaints = [line for line in (r.stdout + r.stderr).splitlines() if line.strip()
                      and not re.search(r'key "SingleMainWindow" in group "Desktop Entry", but '
                                        r'keys extending the format should start with "X-"',
                                        line)]
        check(not complaints, "desktop-file-validate: " + "\n".join(complaints))

        metainfo_dir = tree.path("metainfo")
        metainfos = [f for f in os.listdir(metainfo_dir) if f.endswith(".metainfo.xml")]
        check(len(metainfos) == 1, f"one metainfo file expected, found {metainfos}")
        metainfo = os.path.join(metainfo_dir, metainfos[0])
        r = run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo], check_rc=False)
        check(r.returncode == 0, f"appstreamcli validate:\n{r.stdout}{r.stderr}")

        component = ET.parse(metainfo).getroot()
        check(metainfos[0] == component.findtext("id") + ".metainfo.xml",
              f"{metainfos[0]} is not named after its id {component.findtext('id')}")
        check(component.findtext("launchable[@type='desktop-id']") == DESKTOP_ID,
              "the metainfo does not launch the installed desktop entry")
        check(component.findtext("icon[@type='stock']") == ICON, "the metainfo's icon")
        releases = [r.get("version") for r in component.findall("releases/release")]
        check(releases and releases[0] == version,
              f"the newest release in the metainfo is {releases[:1]}, the project is {version}")
        for binary in [b.text for b in component.findall("provides/binary")]:
            check(os.access(os.path.join(tree.prefix, "bin", binary), os.X_OK),
                  f"the metainfo provides {binary}, which is not installed")
        check(component.find("screenshots/screenshot/image") is not None, "no screenshot")

        entry = tree.desktop_entry()
        for key in ("TryExec", "Exec"):
            program = entry[key].split()[0]
            check(os.access(os.path.join(tree.prefix, "bin", program), os.X_OK),
                  f"{key}={entry[key]} names no installed program")
        check(entry["Icon"] == ICON, f"Icon={entry['Icon']}")
        check(entry.get("SingleMainWindow") == "true", "the entry does not say SingleMainWindow")
        # The actions run the installed program with the option that hands them to the player.
        actions = [a for a in entry.get("Actions", "").split(";") if a]
        check(actions == ["Play", "Pause"], f"Actions={entry.get('Actions')}")
        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(tree.path("applications", DESKTOP_ID), encoding="utf-8")
        for action in actions:
            group = parser[f"Desktop Action {action}"]
            check(group.get("Name") == action, f"the action {action} is named {group.get('Name')}")
            check(group["Exec"] == f"lumvera-mp3 --{action.lower()}",
                  f"the action {action} runs {group['Exec']}")
        # The bus starts the installed program for the single-instance name.
        service = configparser.ConfigParser(interpolation=None, strict=True)
        service.optionxform = str
        service_file = tree.path("dbus-1", "services", "org.lumvera.LumveraMP3.service")
        check(service.read(service_file, encoding="utf-8"), "no D-Bus activation file")
        check(service["D-BUS Service"]["Name"] == "org.lumvera.LumveraMP3", "the service's name")
        check(service["D-BUS Service"]["Exec"] == os.path.join(tree.prefix, "bin", "lumvera-mp3"),
              f"the service runs {service['D-BUS Service']['Exec']}")
        # One list of types behind both: the software centre offers the player for the same
        # files the file manager does, under the names of either shared-mime-info age (WAV is
        # audio/x-wav on Debian 12, audio/vnd.wave on 13).
        entry_types = [t for t in entry["MimeType"].split(";") if t]
        metainfo_types = [m.text for m in component.findall("provides/mediatype")]
        check(entry_types == metainfo_types,
              f"the entry's types {entry_types} differ from the metainfo's {metainfo_types}")
        for kind in ("audio/mpeg", "audio/x-ms-wma", "audio/vnd.wave", "audio/x-wav",
                     "audio/midi", "audio/x-vorbis+ogg", "audio/x-opus+ogg", "audio/flac",
                     "audio/x-flac+ogg", "audio/mp4", "audio/aac"):
            check(kind in entry_types, f"the player is not offered for {kind}")
        for size in ICON_SIZES:
            png = tree.path("icons", "hicolor", f"{size}x{size}", "apps", ICON + ".png")
            check(os.path.isfile(png), f"no {size} px icon")
            check(picture_size(png) == (size, size),
                  f"the icon in {size}x{size} is {picture_size(png)}")
        svg = tree.path("icons", "hicolor", "scalable", "apps", ICON + ".svg")
        check(raw_pixels(svg, size=64), "the scalable icon does not render")

        # Every installed program has a manual page that man reads without a complaint.
        for program in sorted(os.listdir(os.path.join(tree.prefix, "bin"))):
            page = tree.path("man", "man1", program + ".1.gz")
            check(os.path.isfile(page), f"{program} has no manual page")
            r = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page],
                    env=dict(tree.env, MANWIDTH="80", LC_ALL="C.UTF-8"), check_rc=False)
            check(r.returncode == 0 and not r.stderr.strip(), f"man {page}: {r.stderr}")
            text = run(["man", "-l", page],
                       env=dict(tree.env, MANWIDTH="80", LC_ALL="C.UTF-8")).stdout
            check(program in text and "SYNOPSIS" in text, f"{page} does not describe {program}")

        # The command finds the player where it was installed, and becomes it.
        player = os.path.join(tree.prefix, "libexec", "lumvera-mp3", "lumvera-mp3-player")
        check(os.access(player, os.X_OK), "the player is not installed under libexec")
        r = run([os.path.join(tree.prefix, "bin", "lumvera-mp3"), "--version"], env=tree.env,
                check_rc=False)
        check(r.returncode == 0 and r.stdout == f"lumvera-mp3 {version}\n",
              f"the installed command's --version: {r.returncode} {r.stdout!r} {r.stderr!r}")

        doc = tree.path("doc", "lumvera-mp3")
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
            copyright_text = f.read()
        check(copyright_text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
            "the copyright file is not in the machine-readable format")
        check(re.search(r"^License: Expat$", copyright_text, re.M), "no Expat licence paragraph")
        with gzip.open(os.path.join(doc, "changelog.gz"), "rt", encoding="utf-8") as f:
            changelog = f.read()
        plain = os.path.join(tree.root, "changelog")
        with open(plain, "w", encoding="utf-8") as f:
            f.write(changelog)
        parsed = run(["dpkg-parsechangelog", "-l", plain, "-S", "Version"]).stdout.strip()
        check(parsed == version, f"the changelog's newest version is {parsed}, not {version}")


def scenario_removal(build, source, version, icongen):
    """The README's removal commands take away every file and every folder the install made,
    and nothing else."""
    with Installed(build) as tree:
        with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        lines = re.findall(r"^    (xargs -d '\\n' .*build/install_manifest\.txt.*)$", readme, re.M)
        check(len(lines) == 2, f"the README's removal commands: {lines}")
        keep = os.path.join(tree.prefix, "share", "kept")
        os.makedirs(keep)  # a folder of the user's own beside the installed ones
        for line in lines:
            run(["sh", "-c", line.replace("build/install_manifest.txt", tree.manifest)])
        left = sorted(os.path.relpath(os.path.join(d, n), tree.prefix)
                      for d, dirs, files in os.walk(tree.prefix) for n in dirs + files)
        check(left == ["share", "share/kept"], f"left behind: {left}")


def make_samples(folder):
    """One short real file of each format the player opens, named as users name them."""
    src = ["audiotestsrc", "num-buffers=20", "!", "audioconvert", "!"]
    encoders = {
        "tone.mp3": ["lamemp3enc"],
        "tone.wma": ["avenc_wmav2", "!", "asfmux"],
        "tone.wav": ["wavenc"],
        "tone.ogg": ["vorbisenc", "!", "oggmux"],
        "tone.opus": ["opusenc", "!", "oggmux"],
        "tone.flac": ["flacenc"],
        "tone.m4a": ["avenc_aac", "!", "mp4mux"],
        "tone.aac": ["avenc_aac", "!", "aacparse", "!", "audio/mpeg,stream-format=adts"],
    }
    paths = []
    for name, chain in encoders.items():
        path = os.path.join(folder, name)
        run(["gst-launch-1.0", "-q", *src, *chain, "!", "filesink", f"location={path}"])
        paths.append(path)
    # A standard MIDI file: a header and one track that only ends.
    midi = os.path.join(folder, "tune.mid")
    with open(midi, "wb") as f:
        f.write(b"MThd\0\0\0\6\0\0\0\1\0\x60" b"MTrk\0\0\0\4\0\xff\x2f\0")
    paths.append(midi)
    return paths


def scenario_file_types(build, source, version, icongen):
    """A file manager offers the player for a file of every format it plays: GIO, as Nautilus
    and the GTK file chooser use it, lists the installed entry among the file's applications."""
    with Installed(build) as tree:
        # What dpkg's trigger does when the package is installed.
        run(["update-desktop-database", tree.path("applications")])
        samples = os.path.join(tree.root, "samples")
        os.makedirs(samples)
        for path in make_samples(samples):
            out = run(["gio", "info", "-a", "standard::content-type", path], env=tree.env).stdout
            m = re.search(r"standard::content-type: (\S+)", out)
            check(m, f"no content type for {path}: {out}")
            kind = m.group(1)
            apps = run(["gio", "mime", kind], env=tree.env).stdout
            registered = apps.split("Registered applications:")[-1].split("Recommended")[0]
            check(DESKTOP_ID in registered,
                  f"{os.path.basename(path)} is {kind}; its applications are:\n{apps}")


def scenario_icons(build, source, version, icongen):
    """The icons in the source tree are what the generator draws today, the SVG looks like the
    PNGs, and every size stands out on a dark panel as on a light one."""
    fresh = tempfile.mkdtemp(prefix="lumvera-icons.")
    try:
        run([icongen, fresh])
        shipped = os.path.join(source, "data", "icons")
        for size in ICON_SIZES:
            rel = os.path.join("hicolor", f"{size}x{size}", "apps", ICON + ".png")
            check(raw_pixels(os.path.join(shipped, rel)) == raw_pixels(os.path.join(fresh, rel)),
                  f"{rel} differs from what icongen draws: "
                  "run cmake --build build --target redraw_icons")
        rel = os.path.join("hicolor", "scalable", "apps", ICON + ".svg")
        with open(os.path.join(shipped, rel), "rb") as a, open(os.path.join(fresh, rel), "rb") as b:
            check(a.read() == b.read(), f"{rel} differs from what icongen draws")

        # The scalable icon and the largest PNG show the same picture.
        png = raw_pixels(os.path.join(shipped, "hicolor", "256x256", "apps", ICON + ".png"))
        svg = raw_pixels(os.path.join(fresh, rel), size=256)
        check(len(png) == len(svg), "the SVG renders at another size")
        error = math.sqrt(sum((p - q) ** 2 for p, q in zip(png, svg)) / len(png)) / 255
        check(error < 0.02, f"the SVG and the 256 px PNG differ (RMS {error:.3f})")

        # On each panel, most of the icon's area contrasts with it as text must (3:1).
        for size in ICON_SIZES:
            path = os.path.join(shipped, "hicolor", f"{size}x{size}", "apps", ICON + ".png")
            alpha = run(["convert", path, "-alpha", "extract", "-depth", "8", "gray:-"],
                        text=False).stdout
            covered = sum(1 for a in alpha if a >= 128)
            check(covered >= size * size // 2, f"the {size} px icon covers too little")
            for panel, rgb in (("black", (0, 0, 0)), ("white", (255, 255, 255))):
                shot = raw_pixels(path, fmt="rgb", background=panel)
                panel_l = luminance(*rgb)
                visible = 0
                for i, a in enumerate(alpha):
                    if a < 128:
                        continue
                    lum = luminance(shot[3 * i], shot[3 * i + 1], shot[3 * i + 2])
                    hi, lo = max(lum, panel_l), min(lum, panel_l)
                    if (hi + 0.05) / (lo + 0.05) >= 3.0:
                        visible += 1
                check(visible >= covered * 0.6,
                      f"the {size} px icon fades into a {panel} panel "
                      f"({visible} of {covered} pixels stand out)")
    finally:
        shutil.rmtree(fresh, ignore_errors=True)


def scenario_translations(build, source, version, icongen):
    """Every language of translations/ is installed as a catalogue that the installed program
    speaks, and the desktop entry and the metainfo carry its name, comments, keywords and
    summary."""
    languages = sorted(re.match(r"lumvera-mp3_(.+)\.ts$", f).group(1)
                       for f in os.listdir(os.path.join(source, "translations"))
                       if f.endswith(".ts"))
    check(languages, "no catalogues in translations/")
    with Installed(build) as tree:
        for language in languages:
            qm = tree.path("lumvera-mp3", "translations", f"lumvera-mp3_{language}.qm")
            check(os.path.isfile(qm) and os.path.getsize(qm) > 0, f"{qm} is not installed")

        parser = configparser.ConfigParser(interpolation=None, strict=True)
        parser.optionxform = str
        parser.read(tree.path("applications", DESKTOP_ID), encoding="utf-8")
        for group in parser.sections():
            keys = ("Name", "GenericName", "Comment", "Keywords")
            for key in (k for k in keys if k in parser[group]):
                for language in languages:
                    value = parser[group].get(f"{key}[{language}]", "")
                    check(value.strip(), f"[{group}] has no {key}[{language}]")
                    if key == "Keywords":
                        check(value.endswith(";") and ";;" not in value,
                              f"[{group}] Keywords[{language}] is not a list: {value!r}")

        component = ET.parse(tree.path("metainfo", "org.lumvera.mp3.metainfo.xml")).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        for path in ("name", "summary", "screenshots/screenshot/caption"):
            have = {e.get(lang) for e in component.findall(path)}
            missing = [language for language in languages if language not in have]
            check(not missing, f"the metainfo's {path} is not in {missing}")
        keywords = component.findall("keywords/keyword")
        english = [k for k in keywords if k.get(lang) is None]
        for language in languages:
            translated = [k for k in keywords if k.get(lang) == language and k.text]
            check(len(translated) == len(english),
                  f"{len(translated)} of the {len(english)} keywords are in {language}")

        # The installed program reads its catalogue from the installed folder.
        env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
        env["LANG"] = "de_DE.UTF-8"
        r = run([os.path.join(tree.prefix, "bin", "lumvera-mp3"), "--help"], env=env)
        check(r.stdout.startswith("Aufruf: lumvera-mp3"), f"--help in German: {r.stdout[:60]!r}")


SCENARIOS = {
    "translations": scenario_translations,
    "installed_tree": scenario_installed_tree,
    "file_types": scenario_file_types,
    "icons": scenario_icons,
    "removal": scenario_removal,
}


def main(argv):
    if len(argv) != 6 or argv[5] not in SCENARIOS:
        print(f"usage: {argv[0]} BUILD_DIR SOURCE_DIR VERSION ICONGEN "
              f"{{{','.join(SCENARIOS)}}}", file=sys.stderr)
        return 2
    build, source, version, icongen, name = argv[1:]
    try:
        SCENARIOS[name](build, source, version, icongen)
    except Failure as e:
        print(f"FAIL {name}: {e}", file=sys.stderr)
        return 1
    print(f"ok {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
