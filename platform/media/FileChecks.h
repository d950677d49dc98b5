#pragma once
// What the media layer checks before any GStreamer element sees a file. Some of Debian's
// elements trust the sizes a file states (id3demux asserts on a tag size that is not synchsafe,
// midiparse reads past a track length that overruns the file), so those sizes are checked here
// against the file itself. The same look at the first bytes tells what the file really holds,
// which together with its name decides the elements that play it (ElementChain.h).
#include <cstdint>

#include "ByteSource.h"
#include "DeviceTable.h"

namespace media {

enum class Verdict { Playable, Damaged, TooLarge };

// What the first bytes behind any ID3v2 tag are. OtherAudio: Ogg, FLAC or an MP4 container.
enum class Content { Mpeg, Adts, Wave, Wave64, Midi, Asf, OtherAudio, Unknown };

struct FileCheck {
    Verdict verdict = Verdict::Damaged;
    Kind named = Kind::General;         // the device the file's extension asks for
    Content content = Content::Unknown; // known only for a file that got as far as the sniff
    int64_t audioStart = 0;             // behind an ID3v2 tag
    bool chainedOgg = false;            // see OggPages.h
};

// named is the device the file's extension asks for.
FileCheck checkFile(const ByteSource& bytes, Kind named);

// The parts, for tests and the fuzzer. Each returns Playable or why not.
// The ID3v2 tag at the start, if any: its size bytes synchsafe and the tag within the file.
// audioStart is set behind the tag (0 without a tag).
Verdict checkId3Tag(const ByteSource& bytes, int64_t& audioStart);
// A RIFF WAVE file at offset: its chunks within the file, a format chunk, then the data.
Verdict checkRiffWave(const ByteSource& bytes, int64_t offset);
// A standard MIDI file (or a RIFF RMID around one) at offset: every chunk within the file.
Verdict checkMidi(const ByteSource& bytes, int64_t offset);

// WAV files are read with 32-bit sizes; from here on a file is refused as too large.
inline constexpr int64_t kLargestWave = (int64_t(1) << 31) - 1;

} // namespace media
