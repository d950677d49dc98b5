#include "SystemMixer.h"

#include "AlsaMixer.h"
#include "PulseMixer.h"

namespace mixer {

namespace {

// The sound server's mixer where a server runs; the ALSA mixer of the first card where none
// does. With neither, the sound server's mixer waits for a server to start, so that the volume
// comes to life when one does.
class SystemMixer final : public IMixer {
public:
    bool open(std::function<void()> onChange) override {
        close();
        auto pulse = std::make_unique<PulseMixer>();
        if (pulse->open(onChange)) {
            m_mixer = std::move(pulse);
            return true;
        }
        auto alsa = std::make_unique<AlsaMixer>();
        if (alsa->open(onChange) && alsa->findSpeakers()) {
            m_mixer = std::move(alsa);
            return true;
        }
        if (pulse->await(std::move(onChange))) {
            alsa->close();
            m_mixer = std::move(pulse);
        } else {
            // Kept even when it did not open: the calls that follow then find nothing, as on
            // a machine with no sound at all.
            m_mixer = std::move(alsa);
        }
        return false;
    }
    bool findSpeakers() override { return m_mixer && m_mixer->findSpeakers(); }
    std::optional<VolumeControl> speakersVolume() override {
        return m_mixer ? m_mixer->speakersVolume() : std::nullopt;
    }
    bool read(int32_t& value) override { return m_mixer && m_mixer->read(value); }
    bool write(int32_t value) override { return m_mixer && m_mixer->write(value); }
    bool readMuted(bool& muted) override { return m_mixer && m_mixer->readMuted(muted); }
    bool writeMuted(bool muted) override { return m_mixer && m_mixer->writeMuted(muted); }
    std::optional<int32_t> speakersMaximum() override {
        return m_mixer ? m_mixer->speakersMaximum() : std::nullopt;
    }
    bool isAvailable() const override { return m_mixer && m_mixer->isAvailable(); }
    void close() override {
        if (m_mixer)
            m_mixer->close();
        m_mixer.reset();
    }

private:
    std::unique_ptr<IMixer> m_mixer;
};

} // namespace

std::unique_ptr<IMixer> makeSystemMixer() {
    return std::make_unique<SystemMixer>();
}

} // namespace mixer
