#pragma once
#include "IMixer.h"

#include <memory>
#include <vector>

class QSocketNotifier;
struct _snd_mixer;
struct _snd_mixer_elem;

namespace mixer {

// The ALSA simple mixer on the device "default". On PulseAudio and PipeWire desktops that is the
// sound server's own control: "Master" is the default output's volume (0 to 65536) and changes
// made by any program are reported. On plain ALSA it is the first card's mixer.
class AlsaMixer final : public IMixer {
public:
    explicit AlsaMixer(const char* device = "default");
    ~AlsaMixer() override;
    AlsaMixer(const AlsaMixer&) = delete;
    AlsaMixer& operator=(const AlsaMixer&) = delete;

    bool open(std::function<void()> onChange) override;
    bool findSpeakers() override;
    std::optional<VolumeControl> speakersVolume() override;
    bool read(int32_t& value) override;
    bool write(int32_t value) override;
    void close() override;

    bool isAvailable() const override { return m_mixer && m_speakers && !m_gone; }

    // True while change notices can still arrive: open, and the device has not gone away.
    bool isListening() const { return !m_notifiers.empty() && !m_gone; }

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
