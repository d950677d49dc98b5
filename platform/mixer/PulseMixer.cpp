#include "PulseMixer.h"

#include "PulseProbe.h"

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <pulse/mainloop-api.h>
#include <pulse/timeval.h>

namespace mixer {

namespace {
// Qt runs GLib's default main context only with its GLib event dispatcher (the usual one on
// Linux; QT_NO_GLIB turns it off). Without it the server's events would never be handled.
bool qtRunsGlib() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}
} // namespace

PulseMixer::PulseMixer() = default;

PulseMixer::~PulseMixer() {
    close();
}

bool PulseMixer::open(std::function<void()> onChange) {
    close();
    if (!qtRunsGlib())
        return false;
    const pulse::ProbeResult probe = pulse::probeServer(kOpenPatience);
    if (!probe.reachable || !begin(std::move(onChange)))
        return false;
    take(probe.output);
    startConnection();
    return true;
}

bool PulseMixer::await(std::function<void()> onChange) {
    close();
    if (!qtRunsGlib() || !begin(std::move(onChange)))
        return false;
    // Fails at once while there is no server; the retries take over from there.
    startConnection();
    return true;
}

bool PulseMixer::begin(std::function<void()> onChange) {
    m_loop.reset(pa_glib_mainloop_new(nullptr));
    if (!m_loop)
        return false;
    m_api = pa_glib_mainloop_get_api(m_loop.get());
    m_onChange = std::move(onChange);
    return true;
}

void PulseMixer::startConnection() {
    m_querying = false;
    m_queryAgain = false;
    m_connection = std::make_unique<pulse::Connection>(
        m_api, pulse::Connection::Events{
                   .ready = [this] { onReady(); },
                   .lost = [this] { onLost(); },
                   .output = [this](const std::optional<pulse::Output>& o) { onOutput(o); },
                   .changed = [this] { onChanged(); },
                   .written = [this] { onWritten(); },
               });
    if (!m_connection->connect())
        scheduleRetry();
}

void PulseMixer::scheduleRetry() {
    if (m_retry || !m_api)
        return;
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when,
                   static_cast<pa_usec_t>(std::chrono::microseconds(kRetryInterval).count()));
    m_retry = pulse::TimeEvent(m_api->time_new(m_api, &when, &PulseMixer::onRetry, this),
                               pulse::TimeEventCloser{m_api});
}

void PulseMixer::onRetry(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* me = static_cast<PulseMixer*>(self);
    // Freeing a time event from its own callback is allowed; the old connection is not in
    // any of its callbacks now, so it can go too.
    me->m_retry.reset();
    me->startConnection();
}

void PulseMixer::onReady() {
    m_connection->follow();
    // What was set while the connection was being made goes out before the first question, so
    // that the answer already shows it.
    if (m_output) {
        if (m_unsentVolume)
            m_connection->setVolume(m_output->index, *m_unsentVolume);
        if (m_unsentMuted)
            m_connection->setMuted(m_output->index, *m_unsentMuted);
    }
    m_unsentVolume.reset();
    m_unsentMuted.reset();
    query();
}

void PulseMixer::onLost() {
    m_querying = false;
    m_queryAgain = false;
    m_unsentVolume.reset();
    m_unsentMuted.reset();
    const bool hadOutput = m_output.has_value();
    m_output.reset();
    scheduleRetry();
    if (hadOutput)
        notify();
}

void PulseMixer::query() {
    if (!m_connection)
        return;
    if (m_querying) {
        m_queryAgain = true;
        return;
    }
    m_querying = m_connection->queryOutput();
}

void PulseMixer::onOutput(const std::optional<pulse::Output>& output) {
    m_querying = false;
    // An answer given before our own changes were carried out would put an old volume back;
    // the answer asked for after the last of them counts.
    if (m_connection->writesPending() > 0)
        return;
    if (m_queryAgain) {
        m_queryAgain = false;
        query();
        return;
    }
    if (take(output))
        notify();
}

void PulseMixer::onChanged() {
    query();
}

void PulseMixer::onWritten() {
    if (m_connection->writesPending() == 0)
        query();
}

bool PulseMixer::take(const std::optional<pulse::Output>& output) {
    const bool changed = m_output != output;
    if (output) {
        const bool otherOutput =
            !m_output || m_output->index != output->index || m_output->name != output->name;
        if (otherOutput || pulse::loudest(output->volume) > PA_VOLUME_MUTED)
            m_shape = output->volume;
    }
    m_output = output;
    return changed;
}

void PulseMixer::notify() {
    if (m_onChange)
        m_onChange();
}

bool PulseMixer::findSpeakers() {
    return m_output.has_value();
}

std::optional<VolumeControl> PulseMixer::speakersVolume() {
    if (!m_output)
        return std::nullopt;
    return VolumeControl{m_output->index, static_cast<int32_t>(PA_VOLUME_MUTED),
                         static_cast<int32_t>(PA_VOLUME_NORM)};
}

bool PulseMixer::read(int32_t& value) {
    if (!m_output)
        return false;
    value = static_cast<int32_t>(pulse::loudest(m_output->volume));
    return true;
}

bool PulseMixer::write(int32_t value) {
    if (!m_output)
        return false;
    const auto target = static_cast<pa_volume_t>(std::max<int32_t>(value, 0));
    const pa_cvolume& shape =
        m_shape.channels == m_output->volume.channels ? m_shape : m_output->volume;
    const pa_cvolume volume = pulse::scaledTo(shape, target);
    if (m_connection && m_connection->isReady() &&
        !m_connection->setVolume(m_output->index, volume))
        return false; // the output keeps what it had, and so does what we know of it
    m_output->volume = volume;
    if (pulse::loudest(volume) > PA_VOLUME_MUTED)
        m_shape = volume;
    if (!m_connection || !m_connection->isReady())
        m_unsentVolume = volume;
    return true;
}

bool PulseMixer::readMuted(bool& muted) {
    if (!m_output)
        return false;
    muted = m_output->muted;
    return true;
}

bool PulseMixer::writeMuted(bool muted) {
    if (!m_output)
        return false;
    m_output->muted = muted;
    if (m_connection && m_connection->isReady())
        return m_connection->setMuted(m_output->index, muted);
    m_unsentMuted = muted;
    return true;
}

std::optional<int32_t> PulseMixer::speakersMaximum() {
    if (!m_output)
        return std::nullopt;
    return static_cast<int32_t>(std::max<pa_volume_t>(m_output->maximum, PA_VOLUME_NORM));
}

bool PulseMixer::isAvailable() const {
    return m_output.has_value();
}

void PulseMixer::close() {
    m_retry.reset();
    m_connection.reset();
    m_loop.reset();
    m_api = nullptr;
    m_onChange = nullptr;
    m_output.reset();
    m_shape = {};
    m_querying = false;
    m_queryAgain = false;
    m_unsentVolume.reset();
    m_unsentMuted.reset();
}

} // namespace mixer
