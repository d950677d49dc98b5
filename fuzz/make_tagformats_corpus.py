#!/usr/bin/env python3
"""Writes fuzz/corpus-tagformats: the tag tests' fixtures (tests/tagformats/fixtures.py), each
once under its own extension and once under one that names no format, as fuzz_tagformats
takes them: the first byte picks the extension, the rest is the file.

Usage: make_tagformats_corpus.py [FOLDER]   (default: corpus-tagformats beside this script)"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# In the order of kExtensions in fuzz_tagformats.cpp.
EXTENSIONS = ["flac", "ogg", "opus", "oga", "m4a", "wma", "mp3", "ape", "wv", "mpc", "wav",
              "aiff", "spx", "bin"]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus-tagformats")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        made = subprocess.run([sys.executable, os.path.join(HERE, "..", "tests", "tagformats",
                                                            "fixtures.py"), "make", tmp],
                              check=True, capture_output=True, text=True).stdout.split()
        for path in made:
            name = os.path.basename(path)
            with open(path, "rb") as f:
                data = f.read()
            ext = name.rsplit(".", 1)[1]
            seed = name.replace(".", "_")
            for suffix, chosen in (("", ext), ("_by_content", "bin")):
                with open(os.path.join(out, seed + suffix), "wb") as f:
                    f.write(bytes([EXTENSIONS.index(chosen)]) + data)


if __name__ == "__main__":
    main()
