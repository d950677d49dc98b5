#!/usr/bin/env python3
"""Every catalogue in translations/ is complete and keeps what the program relies on: no
unfinished or empty entry, the same %1..%n markers as the English text, the "&" of a menu's
key, and the "|" and patterns of none (a file type's pattern stays as it is).

With --lupdate, the catalogues are first brought up to date with the sources, in copies:
a text the sources show that a catalogue lacks is then unfinished there, so a catalogue left
behind by a change of the sources fails too.

Usage: check_catalogues.py [--lupdate LUPDATE SOURCES_LIST] TS_FILE..."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def markers(text):
    return sorted(set(re.findall(r"%\d+", text)))


def problems(path):
    found = []
    root = ET.parse(path).getroot()
    if not root.get("language"):
        found.append("the catalogue names no language")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            text = (element.text or "") if element is not None else ""
            kind = element.get("type") if element is not None else "missing"
            where = f"{name}: {source!r}"
            if kind in ("unfinished", "missing", "obsolete", "vanished"):
                found.append(f"{where} is {kind}")
                continue
            if source.strip() and not text.strip():
                found.append(f"{where} has an empty translation")
                continue
            if markers(source) != markers(text):
                found.append(f"{where}: {text!r} has the markers {markers(text)}, "
                             f"not {markers(source)}")
            if re.search(r"&\w", source) and not re.search(r"&\w", text):
                found.append(f"{where}: {text!r} lost the menu key's &")
            for pattern in re.findall(r"\(\*\.[*\w]+\)", source):
                if pattern not in text:
                    found.append(f"{where}: {text!r} lost the pattern {pattern}")
    return found


def updated_copies(lupdate, sources, paths, folder):
    """Copies of the catalogues as lupdate makes them from today's sources."""
    copies = []
    for path in paths:
        copies.append(os.path.join(folder, os.path.basename(path)))
        shutil.copyfile(path, copies[-1])
    subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", f"@{sources}",
                    "-ts", *copies], check=True, capture_output=True, text=True)
    return copies


def main(args):
    with tempfile.TemporaryDirectory() as folder:
        paths = args
        if args[:1] == ["--lupdate"]:
            paths = updated_copies(args[1], args[2], args[3:], folder)
        failed = False
        for path in paths:
            for problem in problems(path):
                print(f"{os.path.basename(path)}: {problem}")
                failed = True
        return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
