#pragma once
// The system mixer's master volume: open a mixer device with change notices on the UI thread,
// find its speakers (master output) volume, read it, set it, close.
//
// IMixer is what the volume code talks to, so its arithmetic can be driven by a scripted mixer
// in tests; PulseMixer (the sound server's) and AlsaMixer (where no server runs) are the real
// ones.
#include <cstdint>
#include <functional>
#include <optional>

namespace mixer {

// The speakers volume control: an identifier and its bounds.
struct VolumeControl {
    // Names the control within its device; AlsaMixer numbers the names it looks for from 1
    // ("Master", "PCM", "Speaker").
    uint32_t id = 0;
    int32_t min = 0;
    int32_t max = 0;
};

class IMixer {
public:
    virtual ~IMixer() = default;

    // Opens the device. From then on every change of any of its controls, whoever makes it,
    // calls onChange once, on the UI thread. Returns false when there is no device; the other
    // calls then find nothing and do nothing.
    virtual bool open(std::function<void()> onChange) = 0;
    // Looks for the speakers destination; true when there is one.
    virtual bool findSpeakers() = 0;
    // The volume control of the speakers destination, or nothing when it has no usable one.
    virtual std::optional<VolumeControl> speakersVolume() = 0;
    // Reads the volume into value; on failure value is left as it was and false is returned.
    virtual bool read(int32_t& value) = 0;
    // Sets every channel of the speakers volume to value.
    virtual bool write(int32_t value) = 0;
    // Releases the device; no change notice arrives afterwards. Not to be called from inside
    // the change callback.
    virtual void close() = 0;

    // Whether the speakers are muted; false (muted left as it was) when the mixer cannot say.
    virtual bool readMuted(bool& muted) {
        (void)muted;
        return false;
    }
    // Mutes or unmutes the speakers; false when the mixer has no such switch.
    virtual bool writeMuted(bool muted) {
        (void)muted;
        return false;
    }
    // The loudest value the speakers take. It may lie above the control's max (100 %): an
    // output amplified in software goes further, and another program may have set it there.
    virtual std::optional<int32_t> speakersMaximum() {
        const std::optional<VolumeControl> control = speakersVolume();
        if (!control)
            return std::nullopt;
        return control->max;
    }
    // Whether the speakers can be read and set right now. A mixer whose device went away (the
    // sound server stopped) says false until it is back.
    virtual bool isAvailable() const { return true; }
};

} // namespace mixer
