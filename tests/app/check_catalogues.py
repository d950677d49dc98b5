#!/usr/bin/env python3
"""Every catalogue in translations/ is complete and keeps what the program relies on: no
unfinished or empty entry, the same %1..%n markers as the English text, the "&" of a menu's
key, and the "|" and patterns of none (a file type's pattern stays as it is).

Usage: check_catalogues.py TS_FILE..."""

import re
import sys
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


def main(paths):
    failed = False
    for path in paths:
        for problem in problems(path):
            print(f"{path}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
