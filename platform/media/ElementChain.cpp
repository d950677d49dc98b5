#include "ElementChain.h"

#include <iterator>

namespace media {

namespace {

struct Device {
    Kind kind;
    const char* name;
    std::vector<const char*> elements;
};

const Device& deviceOf(Kind kind) {
    static const Device devices[] = {
        // id3demux strips ID3v2/ID3v1 so that mpegaudioparse sees (and sizes) only the frames:
        // a big cover picture would otherwise skew the length of a CBR file by seconds.
        {Kind::Mpeg,
         "mpegaudio",
         {"id3demux", "mpegaudioparse", "mpg123audiodec", "audioconvert", "audioresample"}},
        {Kind::WindowsMedia,
         "windowsmedia",
         {"asfdemux", "avdec_wmav2", "audioconvert", "audioresample"}},
        {Kind::Wave, "waveaudio", {"wavparse", "audioconvert", "audioresample"}},
        {Kind::Sequencer, "sequencer", {"midiparse", "fluiddec", "audioconvert", "audioresample"}},
        // A raw ADTS stream has no container that says how long it is; the general decoder
        // plays it and the length comes from its frames.
        {Kind::Aac, "general", {"decodebin", "audioconvert", "audioresample"}},
        {Kind::General, "general", {"decodebin", "audioconvert", "audioresample"}},
    };
    for (const Device& d : devices)
        if (d.kind == kind)
            return d;
    return devices[std::size(devices) - 1];
}

// Whether the bytes are what the name's device plays.
bool agree(Kind named, Content content) {
    switch (named) {
    case Kind::Mpeg:
        return content == Content::Mpeg;
    case Kind::Aac:
        return content == Content::Adts;
    case Kind::Wave:
        return content == Content::Wave;
    case Kind::Sequencer:
        return content == Content::Midi;
    case Kind::WindowsMedia:
        return content == Content::Asf;
    case Kind::General:
        return true;
    }
    return false;
}

ElementChain chainOf(Kind kind, const FileCheck& file) {
    const Device& device = deviceOf(kind);
    ElementChain chain;
    chain.kind = kind;
    chain.named = file.named;
    chain.device = device.name;
    chain.elements = device.elements;
    chain.audioStart = file.audioStart;
    // A tag of more than a MiB (a long padding, many pictures) is read past: the labels read it
    // themselves, and the pipeline would hold all of it.
    chain.skipBytes = file.audioStart >= kSkippedTag ? file.audioStart : 0;
    chain.startsAfresh = file.chainedOgg;
    return chain;
}

} // namespace

ElementChain elementChain(const FileCheck& file, const std::function<std::string()>& soundFont) {
    // A name that lies about the contents: the general decoder finds out what they are, and
    // says the file is damaged when they are not audio at all.
    const Kind kind = agree(file.named, file.content) ? file.named : Kind::General;
    ElementChain chain = chainOf(kind, file);
    if (kind == Kind::Sequencer)
        chain.soundFont = soundFont();
    // The general decoder plays what a device could not make ready (an MPEG stream that its
    // own decoder refuses); the raw ADTS device is the general decoder already.
    if (kind != Kind::General && kind != Kind::Aac)
        chain.fallback = std::make_shared<const ElementChain>(chainOf(Kind::General, file));
    return chain;
}

} // namespace media
