#include "SystemMixer.h"

#include "PulseMixer.h"

namespace mixer {

namespace {

// The sound server's mixer where a server runs; the ALSA mixer of the first card where none
// does. With neither, the sound server's mixer waits for a server to start, so that the volume
// comes to life when one does.
class SystemMixer final : public IMixer {
public:
    bool Open(std::function<void()> onChange) override {
        Close();
        auto pulse = std::make_unique<PulseMixer>();
        if (pulse->Open(onChange)) {
            m_mixer = std::move(pulse);
            return true;
        }
        auto alsa = std::make_unique<AlsaMixer>();
        if (alsa->Open(onChange) && alsa->FindSpeakers()) {
            m_mixer = std::move(alsa);
            return true;
        }
        if (pulse->Await(std::move(onChange))) {
            alsa->Close();
            m_mixer = std::move(pulse);
        } else {
            // Kept even when it did not open: the calls that follow then find nothing, as on
            // a machine with no sound at all.
            m_mixer = std::move(alsa);
        }
        return false;
    }
    bool FindSpeakers() override { return m_mixer && m_mixer->FindSpeakers(); }
    std::optional<VolumeControl> SpeakersVolume() override {
        return m_mixer ? m_mixer->SpeakersVolume() : std::nullopt;
    }
    bool Read(int32_t& value) override { return m_mixer && m_mixer->Read(value); }
    bool Write(int32_t value) override { return m_mixer && m_mixer->Write(value); }
    bool ReadMuted(bool& muted) override { return m_mixer && m_mixer->ReadMuted(muted); }
    bool WriteMuted(bool muted) override { return m_mixer && m_mixer->WriteMuted(muted); }
    std::optional<int32_t> SpeakersMaximum() override {
        return m_mixer ? m_mixer->SpeakersMaximum() : std::nullopt;
    }
    bool Available() const override { return m_mixer && m_mixer->Available(); }
    void Close() override {
        if (m_mixer)
            m_mixer->Close();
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
