#pragma once
// The system mixer's master volume: open a mixer device with change notices on the UI thread,
// find its speakers (master output) volume, read it, set it, close.
//
// IMixer is what the volume code talks to, so its arithmetic can be driven by a scripted mixer
// in tests; PulseMixer (the sound server's) and AlsaMixer (where no server runs) are the real
// ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
struct _snd_mixer;
struct _snd_mixer_elem;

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
    virtual bool Open(std::function<void()> onChange) = 0;
    // Looks for the speakers destination; true when there is one.
    virtual bool FindSpeakers() = 0;
    // The volume control of the speakers destination, or nothing when it has no usable one.
    virtual std::optional<VolumeControl> SpeakersVolume() = 0;
    // Reads the volume into value; on failure value is left as it was and false is returned.
    virtual bool Read(int32_t& value) = 0;
    // Sets every channel of the speakers volume to value.
    virtual bool Write(int32_t value) = 0;
    // Releases the device; no change notice arrives afterwards. Not to be called from inside
    // the change callback.
    virtual void Close() = 0;

    // Whether the speakers are muted; false (muted left as it was) when the mixer cannot say.
    virtual bool ReadMuted(bool& muted) {
        (void)muted;
        return false;
    }
    // Mutes or unmutes the speakers; false when the mixer has no such switch.
    virtual bool WriteMuted(bool muted) {
        (void)muted;
        return false;
    }
    // The loudest value the speakers take. It may lie above the control's max (100 %): an
    // output amplified in software goes further, and another program may have set it there.
    virtual std::optional<int32_t> SpeakersMaximum() {
        const std::optional<VolumeControl> control = SpeakersVolume();
        if (!control)
            return std::nullopt;
        return control->max;
    }
    // Whether the speakers can be read and set right now. A mixer whose device went away (the
    // sound server stopped) says false until it is back.
    virtual bool Available() const { return true; }
};

// The ALSA simple mixer on the device "default". On PulseAudio and PipeWire desktops that is the
// sound server's own control: "Master" is the default output's volume (0 to 65536) and changes
// made by any program are reported. On plain ALSA it is the first card's mixer.
class AlsaMixer final : public IMixer {
public:
    explicit AlsaMixer(const char* device = "default");
    ~AlsaMixer() override;
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;

    bool Open(std::function<void()> onChange) override;
    bool FindSpeakers() override;
    std::optional<VolumeControl> SpeakersVolume() override;
    bool Read(int32_t& value) override;
    bool Write(int32_t value) override;
    void Close() override;

    bool Available() const override { return m_mixer && m_speakers && !m_gone; }

    // True while change notices can still arrive: open, and the device has not gone away.
    bool Listening() const { return !m_notifiers.empty() && !m_gone; }

private:
    struct MixerCloser {
        void operator()(_snd_mixer* m) const;
    };

    void watchDescriptors();
    void stopListening();
    void onActivity();
    static int mixerEvent(_snd_mixer* m, unsigned int mask, _snd_mixer_elem* elem);
    static int elemEvent(_snd_mixer_elem* elem, unsigned int mask);

    const char* m_device = "default";
    std::unique_ptr<_snd_mixer, MixerCloser> m_mixer;
    std::vector<std::unique_ptr<QSocketNotifier>> m_notifiers;
    std::function<void()> m_onChange;
    _snd_mixer_elem* m_speakers = nullptr;
    uint32_t m_speakersId = 0;
    // Changes seen while ALSA hands us its events; reported once it has finished.
    int m_pendingChanges = 0;
    bool m_loaded = false;
    // The device went away (the sound server stopped, the card was unplugged).
    bool m_gone = false;
};

} // namespace mixer
