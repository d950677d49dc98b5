#!/usr/bin/env python3
"""The tag tests' reference: mutagen writes tags and says what it reads from a file.

  mutagen_tool.py write FILE VERSION ENCODING KEY=VALUE...
      Writes an ID3v2 tag of VERSION (3 or 4) with every text in ENCODING (0 ISO-8859-1,
      1 UTF-16, 2 UTF-16BE, 3 UTF-8). Keys: Title Artist Album Year Genre Comment Track.
      A value may hold several values separated by "|".
  mutagen_tool.py read FILE
      Prints what mutagen reads, one "Key=value" line per field: the six fields of the
      player's labels, several values joined by " / ", the year from the first of TDRC, TDRL
      and TDOR. For texts stored as ISO-8859-1 it also
      prints "Key@CODEPAGE=value" with the same bytes taken in each code page the player
      offers, where they mean something in it.
"""
import sys

import mutagen.id3 as id3

FRAMES = {"Title": "TIT2", "Artist": "TPE1", "Album": "TALB", "Genre": "TCON",
          "Track": "TRCK"}
# The player's code page keys and Python's names for the same code pages.
CODE_PAGES = {"ISO-8859-1": "latin1", "windows-1251": "cp1251", "windows-1250": "cp1250",
              "windows-1253": "cp1253", "windows-1257": "cp1257", "Shift_JIS": "cp932",
              "GBK": "gbk"}


def write(path, version, encoding, pairs):
    tags = id3.ID3()
    for pair in pairs:
        key, value = pair.split("=", 1)
        values = value.split("|")
        if key in FRAMES:
            tags.add(getattr(id3, FRAMES[key])(encoding=encoding, text=values))
        elif key == "Year":
            tags.add(id3.TDRC(encoding=encoding, text=values))
        elif key == "Comment":
            tags.add(id3.COMM(encoding=encoding, lang="eng", desc="", text=values))
        else:
            raise SystemExit("unknown key " + key)
    if version == 3:
        tags.update_to_v23()  # TDRC becomes TYER and TDAT, as a v2.3 tag has them
    tags.save(path, v2_version=version, v1=0)


def year(frame):
    text = str(frame.text[0]) if frame.text else ""
    return text[:4] if text[:4].isdigit() else text


def read(path):
    tags = id3.ID3(path)
    fields = {}
    for key in ("Title", "Artist", "Album"):
        frame = tags.get(FRAMES[key])
        if frame is not None:
            fields[key] = (" / ".join(frame.text), frame.encoding)
    # The recording time, else the release time, else the original release time.
    for frame in ("TDRC", "TDRL", "TDOR"):
        if frame in tags:
            fields["Year"] = (year(tags[frame]), tags[frame].encoding)
            break
    if "TCON" in tags:
        fields["Genre"] = (" / ".join(tags["TCON"].genres), tags["TCON"].encoding)
    comments = tags.getall("COMM")
    if comments:
        fields["Comment"] = (" / ".join(comments[-1].text), comments[-1].encoding)
    for key in ("Title", "Artist", "Album", "Year", "Genre", "Comment"):
        text, encoding = fields.get(key, ("", None))
        print(key + "=" + text)
        if encoding == 0:
            raw = text.encode("latin1")
            for page, codec in CODE_PAGES.items():
                # Only where the bytes mean something in the code page: converters differ in
                # how they stand in for bytes that do not.
                try:
                    decoded = raw.decode(codec)
                except UnicodeDecodeError:
                    continue
                print(key + "@" + page + "=" + decoded)


if __name__ == "__main__":
    if len(sys.argv) >= 5 and sys.argv[1] == "write":
        write(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:])
    elif len(sys.argv) == 3 and sys.argv[1] == "read":
        read(sys.argv[2])
    else:
        raise SystemExit(__doc__)
