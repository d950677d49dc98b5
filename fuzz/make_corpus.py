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


def frame24(fid, data, fmt=0):
    return fid + syncsafe(len(data)) + bytes([0, fmt]) + data


def frame22(fid, data):
    return fid + struct.pack(">I", len(data))[1:] + data


def v1(title, artist=b"", album=b"", year=b"", comment=b"", track=0, genre=17):
    pad = lambda b, n: b[:n].ljust(n, b"\0")
    c = pad(comment, 28) + b"\0" + bytes([track]) if track else pad(comment, 30)
    return b"TAG" + pad(title, 30) + pad(artist, 30) + pad(album, 30) + pad(year, 4) + c + \
        bytes([genre])


def u16(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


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
    "v24_utf8_values": tag(frame24(b"TIT2", b"\x03" + "Чайковский\0Пётр".encode()) +
                           frame24(b"TCON", b"\x0317\0RX\0(13)Pop") +
                           frame24(b"TDRC", b"\x002001-05-30") +
                           frame24(b"COMM", b"\x03eng\0Nice") + frame24(b"TRCK", b"\x003"),
                           major=4) + AUDIO,
    "v24_utf16_values": tag(frame24(b"TPE1", b"\x01" + u16("Ελένη") + b"\0\0" +
                                    b"\xfe\xff" + "Πολ".encode("utf-16-be")) +
                            frame24(b"TALB", b"\x02" + "Łódź".encode("utf-16-be")) +
                            frame24(b"COMM", b"\x01eng" + u16("d") + b"\0\0" + u16("ok")),
                            major=4),
    "v24_unsync_length": tag(frame24(b"TIT2", b"\x00\x00\x00\x04\x00A\xff\x00B", fmt=0x03) +
                             frame24(b"TPE1", b"G\x00x", fmt=0x40) +
                             frame24(b"TALB", b"\x00zz", fmt=0x08), major=4),
    "v24_extended_footer": tag(syncsafe(6) + b"\x01\x00" + frame24(b"TIT2", b"\x00x") +
                               bytes(8), major=4, flags=0x50) + b"3DI\x04\x00\x10" +
                           syncsafe(24),
    "v22_frames": tag(frame22(b"TT2", b"\x00Title") + frame22(b"TP1", b"\x01" + u16("Artist")) +
                      frame22(b"COM", b"\x00eng\0Com") + frame22(b"TCO", b"\x00(17)") +
                      frame22(b"PIC", bytes(300)) + frame22(b"TRK", b"\x001/2"), major=2),
    "v1_only": AUDIO + v1(b"Title", b"Artist", b"Album", b"1999", b"Comment"),
    "v11_track": AUDIO + v1(b"\xd7\xe0\xe9", b"Artist", comment=b"c", track=7, genre=255),
    "unknown_version_v1": tag(ALL, major=5) + AUDIO + v1(b"One"),
}

os.makedirs(HERE, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
