#!/usr/bin/env python3
"""Writes the seed corpus for fuzz_readtag: small files with valid tags and edge cases."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def frame(fid, data, size=None, flags=0):
    size = len(data) if size is None else size
    return fid + struct.pack(">IH", size & 0xFFFFFFFF, flags) + data


def tag(body, major=3, flags=0, size=None):
    size = len(body) if size is None else size
    return b"ID3" + bytes([major, 0, flags]) + syncsafe(size) + body


FIRST = (frame(b"TIT2", b"\0Blue Sky") + frame(b"TPE1", b"\0The Band") +
         frame(b"TALB", b"\0Skies") + frame(b"TRCK", b"\x0003/12") +
         frame(b"TYER", b"\x001999") + frame(b"TCON", b"\0(17)(RX)Rock"))
LAST = (frame(b"COMM", b"\0eng\0Nice tune") + frame(b"TCOM", b"\0Someone") +
        frame(b"TENC", b"\0Enc") + frame(b"TCOP", b"\0(c)") + frame(b"TLAN", b"\0eng") +
        frame(b"WXXX", b"\0Home\0http://x/"))
ALL = FIRST + LAST
AUDIO = b"\xff\xfb\x90\x00" + bytes(60)

SEEDS = {
    "all_frames": tag(ALL + bytes(20)) + AUDIO,
    "picture_between": tag(FIRST + frame(b"APIC", b"\0image/png\0\3\0" + bytes(300)) +
                           LAST) + AUDIO,
    "header_only": tag(b""),
    "version_2_4": tag(ALL, major=4) + AUDIO,
    "extended_header": tag(struct.pack(">I", 6) + bytes(6) + ALL, flags=0x40),
    "negative_size": tag(frame(b"TIT2", b"\0x") + frame(b"TPE1", b"\0y", size=0x80000000)),
    "runs_past_file": tag(frame(b"TIT2", b"\0x") + frame(b"TPE1", b"\0" + b"a" * 40, size=1000)),
    "zero_size": tag(frame(b"TIT2", b"\0x") + frame(b"TIT2", b"") + frame(b"TCON", b"\0((Live)")),
    "utf16": tag(frame(b"TIT2", b"\x01\xff\xfeH\0i\0") +
                 frame(b"COMM", b"\x01eng\xff\xfe\0\0\xff\xfeH\0i\0") +
                 frame(b"TRCK", b"\0$1F")),
    "size_beyond_file": tag(ALL, size=5000),
    "long_frame": tag(frame(b"TIT2", b"\0" + b"t" * 299) + frame(b"TRCK", b"\0-1")),
    "no_tag": b"RIFF" + bytes(40),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
