#pragma once
// A mixer that answers from a script, for the volume arithmetic and for edge cases a real
// sound server cannot be made to show (no speakers, no volume control, a failed read, a range
// of any width). The test keeps the script after the mixer has been handed over.
#include "Mixer.h"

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
    bool Open(std::function<void()> onChange) override {
        m_s->calls.push_back("Open");
        m_s->onChange = std::move(onChange);
        return m_s->opens;
    }
    bool FindSpeakers() override {
        m_s->calls.push_back("FindSpeakers");
        return m_s->speakers;
    }
    std::optional<mixer::VolumeControl> SpeakersVolume() override {
        m_s->calls.push_back("SpeakersVolume");
        return m_s->control;
    }
    bool Read(int32_t& value) override {
        m_s->calls.push_back("Read");
        if (m_s->readFails)
            return false;
        value = m_s->value;
        return true;
    }
    bool Write(int32_t value) override {
        m_s->calls.push_back("Write");
        m_s->writes.push_back(value);
        m_s->value = value;
        return true;
    }
    void Close() override {
        m_s->calls.push_back("Close");
        m_s->onChange = nullptr;
    }

private:
    std::shared_ptr<MixerScript> m_s;
};

} // namespace testsupport
