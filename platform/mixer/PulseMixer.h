#pragma once
// The master volume through the sound server (PulseAudio, or PipeWire through pipewire-pulse):
// the default output's volume, 0 to 65536 at 100 %. Its events run on the GLib main loop that
// Qt's own event loop runs on Linux, so change notices arrive on the UI thread, unasked.
//
// When the server goes away the mixer says so once, offers nothing, and connects again by
// itself: a quiet attempt every half second, until the server is back.
#include "IMixer.h"
#include "PulseConnection.h"

#include <chrono>

namespace mixer {

class PulseMixer final : public IMixer {
public:
    PulseMixer();
    ~PulseMixer() override;
    PulseMixer(const PulseMixer&) = delete;
    PulseMixer& operator=(const PulseMixer&) = delete;

    // False when no sound server can be reached now, or when Qt does not run GLib's main
    // loop (then no notice could ever arrive).
    bool open(std::function<void()> onChange) override;
    // For a machine where no server runs yet: offers nothing, and tries to reach one every
    // half second; once one answers, its output is announced through onChange as a change.
    // False only when Qt does not run GLib's main loop.
    bool await(std::function<void()> onChange);
    bool findSpeakers() override;
    std::optional<VolumeControl> speakersVolume() override;
    bool read(int32_t& value) override;
    // Sets the loudest channel to value and the others in the same proportion as before.
    bool write(int32_t value) override;
    bool readMuted(bool& muted) override;
    bool writeMuted(bool muted) override;
    std::optional<int32_t> speakersMaximum() override;
    bool isAvailable() const override;
    void close() override;

    // How long the first look at the server may take before the program goes on without it.
    static constexpr std::chrono::milliseconds kOpenPatience{3000};
    // The pause between two attempts to reach a server that went away.
    static constexpr std::chrono::milliseconds kRetryInterval{500};

private:
    bool begin(std::function<void()> onChange);
    void startConnection();
    void scheduleRetry();
    static void onRetry(pa_mainloop_api* api, pa_time_event* e, const struct timeval* tv,
                        void* self);
    void onReady();
    void onLost();
    void onOutput(const std::optional<pulse::Output>& output);
    void onChanged();
    void onWritten();
    void query();
    // Keeps output as the one known; true when that differs from what was known.
    bool take(const std::optional<pulse::Output>& output);
    void notify();

    pulse::GlibMainloop m_loop;
    pa_mainloop_api* m_api = nullptr;
    std::unique_ptr<pulse::Connection> m_connection;
    pulse::TimeEvent m_retry;
    std::function<void()> m_onChange;
    // The default output as last known; empty while the server or its output is away.
    std::optional<pulse::Output> m_output;
    // The proportions of the channels, kept through a write of silence so that the balance
    // comes back with the volume.
    pa_cvolume m_shape{};
    // A query is under way; another change came in meanwhile and needs one more.
    bool m_querying = false;
    bool m_queryAgain = false;
    // Changes made before the connection was ready, sent as soon as it is.
    std::optional<pa_cvolume> m_unsentVolume;
    std::optional<bool> m_unsentMuted;
};

} // namespace mixer
