#include "PulseConnection.h"

#include <cstring>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>

namespace mixer::pulse {

namespace {
constexpr const char* kClientName = "Lumvera MP3";
// The placeholder both servers put up while they have no real output ("Dummy Output"):
// PulseAudio's always-sink module and pipewire-pulse alike. Sound sent there goes nowhere.
constexpr const char* kPlaceholderSink = "auto_null";
} // namespace

Connection::Connection(pa_mainloop_api* api, Events events)
    : m_api(api), m_events(std::move(events)) {}

bool Connection::connect() {
    Proplist props(pa_proplist_new());
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_NAME, kClientName);
    pa_proplist_sets(props.get(), PA_PROP_APPLICATION_ID, "lumvera-mp3");
    m_context.reset(pa_context_new_with_proplist(m_api, kClientName, props.get()));
    if (!m_context)
        return false;
    pa_context_set_state_callback(m_context.get(), &Connection::onState, this);
    // A player must never start a sound server behind the user's back.
    if (pa_context_connect(m_context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        m_lost = true;
        return false;
    }
    return !m_lost;
}

bool Connection::isReady() const {
    return m_context && !m_lost && pa_context_get_state(m_context.get()) == PA_CONTEXT_READY;
}

bool Connection::send(pa_operation* op) {
    if (!op)
        return false;
    // The context keeps the operation alive until it is answered or cancelled.
    Operation release(op);
    return true;
}

bool Connection::queryOutput() {
    if (!isReady())
        return false;
    return send(pa_context_get_server_info(m_context.get(), &Connection::onServerInfo, this));
}

bool Connection::follow() {
    if (!isReady())
        return false;
    pa_context_set_subscribe_callback(m_context.get(), &Connection::onEvent, this);
    const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK |
                                                          PA_SUBSCRIPTION_MASK_SERVER);
    return send(pa_context_subscribe(m_context.get(), mask, nullptr, nullptr));
}

bool Connection::setVolume(uint32_t index, const pa_cvolume& volume) {
    if (!isReady() || !pa_cvolume_valid(&volume))
        return false;
    if (!send(pa_context_set_sink_volume_by_index(m_context.get(), index, &volume,
                                                  &Connection::onWritten, this)))
        return false;
    ++m_writesPending;
    return true;
}

bool Connection::setMuted(uint32_t index, bool muted) {
    if (!isReady())
        return false;
    if (!send(pa_context_set_sink_mute_by_index(m_context.get(), index, muted ? 1 : 0,
                                                &Connection::onWritten, this)))
        return false;
    ++m_writesPending;
    return true;
}

void Connection::onState(pa_context* c, void* self) {
    auto* me = static_cast<Connection*>(self);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        if (me->m_events.ready)
            me->m_events.ready();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        if (me->m_lost)
            break;
        me->m_lost = true;
        me->m_writesPending = 0;
        if (me->m_events.lost)
            me->m_events.lost();
        break;
    default:
        break;
    }
}

void Connection::onServerInfo(pa_context* c, const pa_server_info* info, void* self) {
    auto* me = static_cast<Connection*>(self);
    // Without a default output name there is nothing to ask for: the server has no output.
    if (!info || !info->default_sink_name || !*info->default_sink_name ||
        std::strcmp(info->default_sink_name, kPlaceholderSink) == 0) {
        if (me->m_events.output)
            me->m_events.output(std::nullopt);
        return;
    }
    me->m_sinkAnswered = false;
    if (!me->send(pa_context_get_sink_info_by_name(c, info->default_sink_name,
                                                   &Connection::onSinkInfo, self)) &&
        me->m_events.output)
        me->m_events.output(std::nullopt);
}

void Connection::onSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* self) {
    auto* me = static_cast<Connection*>(self);
    if (info && eol == 0) {
        me->m_sinkAnswered = true;
        if (me->m_events.output)
            me->m_events.output(outputFromSink(*info));
        return;
    }
    // The end of the list, or an error: a default name that names no sink (it went away
    // between the two questions, or the server names a placeholder) means no output.
    if (!me->m_sinkAnswered && me->m_events.output)
        me->m_events.output(std::nullopt);
    me->m_sinkAnswered = false;
}

void Connection::onEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self) {
    auto* me = static_cast<Connection*>(self);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    if ((facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SERVER) &&
        me->m_events.changed)
        me->m_events.changed();
}

void Connection::onWritten(pa_context*, int, void* self) {
    auto* me = static_cast<Connection*>(self);
    if (me->m_writesPending > 0)
        --me->m_writesPending;
    if (me->m_events.written)
        me->m_events.written();
}

} // namespace mixer::pulse
