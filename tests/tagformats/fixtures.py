#!/usr/bin/env python3
"""Tagged files of every container the player plays, and mutagen's reading of them.

  fixtures.py make DIR [COVER_BYTES]
      Encodes half a second of tone into each container (GStreamer), tags it with mutagen,
      and tags copies with the other taggers Debian has (metaflac, vorbiscomment). Texts are
      Cyrillic and CJK; each file holds a cover (padded to COVER_BYTES, for the benchmark).
      Prints one file name per line.
  fixtures.py read FILE
      Prints what mutagen reads, one "Key=value" line for Title, Artist, Album, Year, Genre,
      Comment and Track (several values joined by " / ", the year the first four digits of
      the date), and writes the cover mutagen finds (front cover first) to FILE.cover.
"""
import base64
import os
import struct
import subprocess
import sys
import zlib

import mutagen
from mutagen.apev2 import APEv2, APEBinaryValue
from mutagen.asf import ASF, ASFByteArrayAttribute
from mutagen.flac import FLAC, Picture
from mutagen.id3 import APIC, COMM, ID3, TALB, TCON, TDRC, TIT2, TPE1, TRCK
from mutagen.mp4 import MP4, MP4Cover
from mutagen.oggopus import OggOpus
from mutagen.oggvorbis import OggVorbis

TITLE = "Чайковский: Щелкунчик"
ARTISTS = ["Пётр Ильич", "東京フィル"]
ALBUM = "中文专辑 — Балет"
DATE = "1892-12-18"
GENRE = "Классика"
COMMENT = "日本語のコメント, и по-русски"
TRACK = 7

ENCODERS = {
    "flac": "flacenc",
    "ogg": "vorbisenc ! oggmux",
    "opus": "opusenc ! oggmux",
    "m4a": "avenc_aac ! mp4mux",
    "wma": "avenc_wmav2 ! asfmux",
    "mp3": "lamemp3enc",
}


def png(width=4, height=3):
    """A small real PNG, so the cover is an image to anyone who looks."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + bytes([200, 40, 40]) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


# A back cover first: the front one must be the one taken.
BACK = png(2, 2)
FRONT = png(4, 3)


def flac_picture(data, kind=3, mime="image/png"):
    pic = Picture()
    pic.type = kind
    pic.mime = mime
    pic.desc = "cover"
    pic.data = data
    return pic


def encode(path):
    ext = path.rsplit(".", 1)[1]
    subprocess.run(["gst-launch-1.0", "-q", "audiotestsrc", "num-buffers=20", "!",
                    "audioconvert", "!", *ENCODERS[ext].split(), "!", "filesink",
                    "location=" + path], check=True)


def vorbis_fields(tags):
    tags["TITLE"] = TITLE
    tags["ARTIST"] = ARTISTS
    tags["ALBUM"] = ALBUM
    tags["DATE"] = DATE
    tags["GENRE"] = GENRE
    tags["COMMENT"] = COMMENT
    tags["TRACKNUMBER"] = "%d/12" % TRACK


def tag_with_mutagen(path):
    ext = path.rsplit(".", 1)[1]
    if ext == "flac":
        f = FLAC(path)
        vorbis_fields(f)
        f.add_picture(flac_picture(BACK, kind=4))
        f.add_picture(flac_picture(FRONT))
        f.save()
    elif ext in ("ogg", "opus"):
        f = OggVorbis(path) if ext == "ogg" else OggOpus(path)
        vorbis_fields(f)
        f["METADATA_BLOCK_PICTURE"] = [
            base64.b64encode(flac_picture(BACK, kind=4).write()).decode("ascii"),
            base64.b64encode(flac_picture(FRONT).write()).decode("ascii")]
        f.save()
    elif ext == "m4a":
        f = MP4(path)
        f["\xa9nam"] = TITLE
        f["\xa9ART"] = ARTISTS
        f["\xa9alb"] = ALBUM
        f["\xa9day"] = DATE
        f["\xa9gen"] = GENRE
        f["\xa9cmt"] = COMMENT
        f["trkn"] = [(TRACK, 12)]
        f["covr"] = [MP4Cover(FRONT, imageformat=MP4Cover.FORMAT_PNG),
                     MP4Cover(BACK, imageformat=MP4Cover.FORMAT_PNG)]
        f.save()
    elif ext == "wma":
        f = ASF(path)
        f["Title"] = TITLE
        f["Author"] = ARTISTS
        f["WM/AlbumTitle"] = ALBUM
        f["WM/Year"] = DATE[:4]
        f["WM/Genre"] = GENRE
        f["Description"] = COMMENT
        f["WM/TrackNumber"] = str(TRACK)
        f["WM/Picture"] = [ASFByteArrayAttribute(asf_picture(BACK, 4)),
                           ASFByteArrayAttribute(asf_picture(FRONT, 3))]
        f.save()
    elif ext == "mp3":
        # An APEv2 tag and no ID3 at all.
        f = APEv2()
        f["Title"] = TITLE
        f["Artist"] = ARTISTS
        f["Album"] = ALBUM
        f["Year"] = DATE[:4]
        f["Genre"] = GENRE
        f["Comment"] = COMMENT
        f["Track"] = str(TRACK)
        f["Cover Art (Front)"] = APEBinaryValue(b"cover.png\0" + FRONT)
        f.save(path)


def asf_picture(data, kind):
    def wide(text):
        return text.encode("utf-16-le") + b"\0\0"
    return struct.pack("<BI", kind, len(data)) + wide("image/png") + wide("cover") + data


def make(folder, cover_bytes=0):
    global FRONT
    FRONT += b"\0" * max(0, cover_bytes - len(FRONT))
    made = []
    for ext in ENCODERS:
        path = os.path.join(folder, "mutagen." + ext)
        encode(path)
        tag_with_mutagen(path)
        made.append(path)
    # ID3v2.4 in UTF-8 with two APIC frames: the ID3 reader's texts, TagLib's picture.
    path = os.path.join(folder, "mutagen_id3.mp3")
    encode(path)
    tags = ID3()
    tags.add(TIT2(encoding=3, text=TITLE))
    tags.add(TPE1(encoding=3, text=ARTISTS))
    tags.add(TALB(encoding=3, text=ALBUM))
    tags.add(TDRC(encoding=3, text=DATE))
    tags.add(TCON(encoding=3, text=GENRE))
    tags.add(COMM(encoding=3, lang="rus", desc="", text=COMMENT))
    tags.add(TRCK(encoding=3, text="%d/12" % TRACK))
    tags.add(APIC(encoding=3, mime="image/png", type=4, desc="back", data=BACK))
    tags.add(APIC(encoding=3, mime="image/png", type=3, desc="front", data=FRONT))
    tags.save(path, v2_version=4, v1=0)
    made.append(path)
    cover = os.path.join(folder, "front.png")
    with open(cover, "wb") as f:
        f.write(FRONT)
    # metaflac: fields, several artists, the picture from a file.
    path = os.path.join(folder, "metaflac.flac")
    encode(path)
    subprocess.run(["metaflac", "--remove-all-tags", path], check=True)
    args = ["metaflac", "--set-tag=TITLE=" + TITLE, "--set-tag=ALBUM=" + ALBUM,
            "--set-tag=DATE=" + DATE, "--set-tag=GENRE=" + GENRE,
            "--set-tag=DESCRIPTION=" + COMMENT, "--set-tag=TRACKNUMBER=%d" % TRACK]
    args += ["--set-tag=ARTIST=" + a for a in ARTISTS]
    subprocess.run(args + ["--import-picture-from=3|image/png|cover||" + cover, path],
                   check=True)
    made.append(path)
    # vorbiscomment: the comment as DESCRIPTION, the picture as a base64 block.
    path = os.path.join(folder, "vorbiscomment.ogg")
    encode(path)
    block = base64.b64encode(flac_picture(FRONT).write()).decode("ascii")
    comments = ["TITLE=" + TITLE, "ALBUM=" + ALBUM, "DATE=" + DATE[:7], "GENRE=" + GENRE,
                "DESCRIPTION=" + COMMENT, "TRACKNUMBER=%d" % TRACK,
                "METADATA_BLOCK_PICTURE=" + block] + ["ARTIST=" + a for a in ARTISTS]
    # From a file: a large picture's block would not fit on a command line.
    listing = path + ".comments"
    with open(listing, "w", encoding="utf-8") as f:
        f.write("\n".join(comments) + "\n")
    subprocess.run(["vorbiscomment", "-w", "-R", "-c", listing, path], check=True)
    os.remove(listing)
    made.append(path)
    print("\n".join(made))


# --- reading -------------------------------------------------------------------------------

def year(date):
    return date[:4] if date[:4].isdigit() else date


def number(text):
    head = text.split("/")[0].strip()
    return int(head) if head.isdigit() else 0


def front_first(pictures):
    """(type, data) pairs: the front cover, else the first."""
    for kind, data in pictures:
        if kind == 3:
            return data
    return pictures[0][1] if pictures else None


def read(path):
    f = mutagen.File(path)
    if path.endswith(".mp3"):
        try:
            f = ID3(path)
        except mutagen.MutagenError:
            f = APEv2(path)
    fields, pictures = {}, []
    if isinstance(f, (FLAC, OggVorbis, OggOpus)):
        def get(key):
            return [v.strip() for v in f.get(key, []) if v.strip()]
        for key, name in (("Title", "title"), ("Artist", "artist"), ("Album", "album"),
                          ("Genre", "genre")):
            fields[key] = " / ".join(get(name))
        fields["Comment"] = " / ".join(get("comment") or get("description"))
        fields["Year"] = year(get("date")[0]) if get("date") else ""
        fields["Track"] = number(get("tracknumber")[0]) if get("tracknumber") else 0
        if isinstance(f, FLAC):
            pictures = [(p.type, p.data) for p in f.pictures]
        for block in f.get("metadata_block_picture", []):
            p = Picture(base64.b64decode(block))
            pictures.append((p.type, p.data))
    elif isinstance(f, MP4):
        def get(key):
            return [str(v).strip() for v in f.get(key, [])]
        for key, atom in (("Title", "\xa9nam"), ("Artist", "\xa9ART"), ("Album", "\xa9alb"),
                          ("Genre", "\xa9gen"), ("Comment", "\xa9cmt")):
            fields[key] = " / ".join(get(atom))
        fields["Year"] = year(get("\xa9day")[0]) if get("\xa9day") else ""
        fields["Track"] = f["trkn"][0][0] if "trkn" in f else 0
        # covr has no picture types: the first is the cover.
        pictures = [(3, bytes(c)) for c in f.get("covr", [])][:1]
    elif isinstance(f, ASF):
        def get(key):
            return [str(v).strip() for v in f.get(key, [])]
        for key, name in (("Title", "Title"), ("Artist", "Author"), ("Album", "WM/AlbumTitle"),
                          ("Genre", "WM/Genre"), ("Comment", "Description")):
            fields[key] = " / ".join(get(name))
        fields["Year"] = year(get("WM/Year")[0]) if get("WM/Year") else ""
        fields["Track"] = number(get("WM/TrackNumber")[0]) if get("WM/TrackNumber") else 0
        for attr in f.get("WM/Picture", []):
            raw = attr.value
            kind, size = struct.unpack_from("<BI", raw)
            at = 5
            for _ in range(2):  # mime type, description
                while raw[at:at + 2] != b"\0\0":
                    at += 2
                at += 2
            pictures.append((kind, raw[at:at + size]))
    elif isinstance(f, ID3):
        for key, frame in (("Title", "TIT2"), ("Artist", "TPE1"), ("Album", "TALB")):
            fields[key] = " / ".join(f[frame].text) if frame in f else ""
        fields["Genre"] = " / ".join(f["TCON"].genres) if "TCON" in f else ""
        comments = f.getall("COMM")
        fields["Comment"] = " / ".join(comments[-1].text) if comments else ""
        fields["Year"] = year(str(f["TDRC"].text[0])) if "TDRC" in f else ""
        fields["Track"] = number(str(f["TRCK"].text[0])) if "TRCK" in f else 0
        pictures = [(p.type, p.data) for p in f.getall("APIC")]
    elif isinstance(f, APEv2):
        def get(key):
            return [v.strip() for v in f[key]] if key in f else []
        for key in ("Title", "Artist", "Album", "Genre", "Comment"):
            fields[key] = " / ".join(get(key))
        fields["Year"] = year(get("Year")[0]) if get("Year") else ""
        fields["Track"] = number(get("Track")[0]) if get("Track") else 0
        if "Cover Art (Front)" in f:
            pictures = [(3, f["Cover Art (Front)"].value.split(b"\0", 1)[1])]
    else:
        raise SystemExit("mutagen does not know " + path)
    for key in ("Title", "Artist", "Album", "Year", "Genre", "Comment", "Track"):
        print("%s=%s" % (key, fields.get(key, "")))
    cover = front_first(pictures)
    if cover is not None:
        with open(path + ".cover", "wb") as out:
            out.write(cover)


if __name__ == "__main__":
    if len(sys.argv) in (3, 4) and sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]) if len(sys.argv) == 4 else 0)
    elif len(sys.argv) == 3 and sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        raise SystemExit(__doc__)
