#pragma once
// A mixer that answers from a script, for the volume arithmetic and for edge cases a real
// sound server cannot be made to show (no speakers, no volume control, a failed read, a range
// of any width). The test keeps the script after the mixer has been handed over.
#include "IMixer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct MixerScript {
    bool opens = true;
    bool speakers = true;
    std::optional<mixer::VolumeControl> control = mixer::VolumeControl{7, 0, 65535};
    int32_t value = 0;
    bool readFails = false;
    bool writeFails = false;
    // Whether the mixer answers now; a sound server that went away does not.
    bool available = true;
    // The mute switch; none when empty.
    std::optional<bool> muted;
    // The speakers' own maximum; the control's max when empty.
    std::optional<int32_t> maximum;

    std::vector<std::string> calls;
    std::vector<int32_t> writes;
    std::function<void()> onChange;

    // What another program's change looks like: the mixer holds value and says so.
    void changeElsewhere(int32_t newValue) {
        value = newValue;
        if (onChange)
            onChange();
    }
};

class ScriptedMixer : public mixer::IMixer {
public:
    explicit ScriptedMixer(std::shared_ptr<MixerScript> s) : m_s(std::move(s)) {}
    bool open(std::function<void()> onChange) override {
        m_s->calls.push_back("Open");
        m_s->onChange = std::move(onChange);
        return m_s->opens;
    }
    bool findSpeakers() override {
        m_s->calls.push_back("FindSpeakers");
        return m_s->speakers;
    }
    std::optional<mixer::VolumeControl> speakersVolume() override {
        m_s->calls.push_back("SpeakersVolume");
        return m_s->control;
    }
    bool read(int32_t& value) override {
        m_s->calls.push_back("Read");
        if (m_s->readFails)
            return false;
        value = m_s->value;
        return true;
    }
    bool write(int32_t value) override {
        m_s->calls.push_back("Write");
        if (m_s->writeFails)
            return false;
        m_s->writes.push_back(value);
        m_s->value = value;
        return true;
    }
    bool readMuted(bool& muted) override {
        m_s->calls.push_back("ReadMuted");
        if (!m_s->muted)
            return false;
        muted = *m_s->muted;
        return true;
    }
    bool writeMuted(bool muted) override {
        m_s->calls.push_back(muted ? "Mute" : "Unmute");
        if (!m_s->muted)
            return false;
        m_s->muted = muted;
        return true;
    }
    std::optional<int32_t> speakersMaximum() override {
        m_s->calls.push_back("SpeakersMaximum");
        if (m_s->maximum)
            return m_s->maximum;
        return m_s->control ? std::optional<int32_t>(m_s->control->max) : std::nullopt;
    }
    bool isAvailable() const override { return m_s->available; }
    void close() override {
        m_s->calls.push_back("Close");
        m_s->onChange = nullptr;
    }

private:
    std::shared_ptr<MixerScript> m_s;
};

} // namespace testsupport
