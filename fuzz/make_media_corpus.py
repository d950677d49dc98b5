#!/usr/bin/env python3
"""Writes the seed corpus for fuzz_mediachecks: small files of each kind the media layer checks,
and the sizes that once crashed elements. The first byte of each seed is the kind its name would
claim (0 MPEG, 1 Windows Media, 2 WAVE, 3 MIDI, 4 AAC, 5 any other)."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus-media")
MPEG, WMA, WAVE, MIDI, AAC, OTHER = range(6)


def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])


def id3(body, size_bytes=None, major=3, flags=0):
    size_bytes = syncsafe(len(body)) if size_bytes is None else size_bytes
    return b"ID3" + bytes([major, 0, flags]) + size_bytes + body


def mpeg_frames(count, first_body=b""):
    # MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes a frame.
    out = b""
    for i in range(count):
        frame = b"\xff\xfb\x90\x00" + (first_body if i == 0 else b"")
        out += frame.ljust(417, b"\0")
    return out


def adts_frames(count, length=64):
    # AAC LC, 44.1 kHz, stereo, one raw block a frame, no CRC.
    h = bytes([0xFF, 0xF1, 0x50, 0x80 | (length >> 11), (length >> 3) & 0xFF,
               ((length & 7) << 5) | 0x1F, 0xFC])
    return (h + bytes(length - 7)) * count


def wave(chunks, riff_size=None):
    riff_size = 4 + len(chunks) if riff_size is None else riff_size
    return b"RIFF" + struct.pack("<I", riff_size & 0xFFFFFFFF) + b"WAVE" + chunks


FMT = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 2, 44100, 176400, 4, 16)


def chunk(cid, data, size=None, fmt="<I"):
    return cid + struct.pack(fmt, len(data) if size is None else size) + data


EVENTS = b"\x00\x90\x3c\x64\x83\x60\x80\x3c\x40\x00\xff\x2f\x00"


def smf(tracks, header_length=6, ntracks=None):
    n = len(tracks) if ntracks is None else ntracks
    return b"MThd" + struct.pack(">IHHH", header_length, 1, n, 480) + b"".join(tracks)


SEEDS = {
    "mpeg_plain": (MPEG, mpeg_frames(5)),
    "mpeg_tagged": (MPEG, id3(b"TIT2\0\0\0\x02\0\0\0a") + mpeg_frames(4)),
    "mpeg_xing": (MPEG, mpeg_frames(4, bytes(32) + b"Xing")),
    "mpeg_id1": (MPEG, mpeg_frames(4) + b"TAG" + bytes(125)),
    "id3_size_ff": (MPEG, id3(b"", b"\xff\xff\xff\xff") + mpeg_frames(2)),
    "id3_beyond_file": (MPEG, id3(b"", syncsafe(100000)) + mpeg_frames(1)),
    "id3_v4_footer": (MPEG, id3(bytes(10), major=4, flags=0x10) + b"3DI" + bytes(7) +
                      mpeg_frames(4)),
    "adts": (AAC, adts_frames(6)),
    "adts_as_mp3": (MPEG, adts_frames(6)),
    "wave": (WAVE, wave(FMT + chunk(b"data", bytes(64)))),
    "wave_cut_off": (WAVE, wave(FMT + chunk(b"data", bytes(16), size=1 << 20))),
    "wave_riff_huge": (WAVE, wave(FMT + chunk(b"data", bytes(16)), riff_size=0xFFFFFFFF)),
    "wave_chunk_huge": (WAVE, wave(chunk(b"LIST", b"", size=0xFFFFFFF0) + FMT)),
    "wave_no_format": (WAVE, wave(chunk(b"data", bytes(16)))),
    "rf64": (WAVE, b"RF64" + b"\xff\xff\xff\xff" + b"WAVE" + chunk(b"ds64", bytes(28))),
    "midi": (MIDI, smf([chunk(b"MTrk", EVENTS, fmt=">I")])),
    "midi_track_ffffffff": (MIDI, smf([chunk(b"MTrk", EVENTS, size=0xFFFFFFFF, fmt=">I")])),
    "midi_header_long": (MIDI, smf([chunk(b"MTrk", EVENTS, fmt=">I")], header_length=0x7FFFFFFF)),
    "midi_no_tracks": (MIDI, smf([], ntracks=1)),
    "rmid": (MIDI, b"RIFF" + struct.pack("<I", 0) + b"RMID" +
             chunk(b"data", smf([chunk(b"MTrk", EVENTS, fmt=">I")]))),
    "wave_as_mp3": (MPEG, wave(FMT + chunk(b"data", bytes(64)))),
    "ogg_as_other": (OTHER, b"OggS" + bytes(60)),
    "m4a_as_mp3": (MPEG, struct.pack(">I", 24) + b"ftypM4A " + bytes(12) + b"\xff\xfb\x90\x00"),
    "asf": (WMA, bytes([0x30, 0x26, 0xb2, 0x75, 0x8e, 0x66, 0xcf, 0x11,
                        0xa6, 0xd9, 0x00, 0xaa, 0x00, 0x62, 0xce, 0x6c]) + bytes(32)),
    "empty": (OTHER, b""),
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, (kind, data) in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(bytes([kind]) + data)


if __name__ == "__main__":
    main()
