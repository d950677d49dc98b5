#include "AlsaMixer.h"

#include <QSocketNotifier>
#include <alsa/asoundlib.h>
#include <limits>
#include <poll.h>

namespace mixer {

namespace {
// The master output goes by one of these names; the first that has a playback volume wins.
constexpr const char* kSpeakerNames[] = {"Master", "PCM", "Speaker"};

bool fitsInt32(long v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}
} // namespace

void AlsaMixer::MixerCloser::operator()(snd_mixer_t* m) const {
    snd_mixer_close(m);
}

AlsaMixer::AlsaMixer(const char* device) : m_device(device) {}

AlsaMixer::~AlsaMixer() {
    close();
}

bool AlsaMixer::open(std::function<void()> onChange) {
    close();
    snd_mixer_t* raw = nullptr;
    if (snd_mixer_open(&raw, 0) < 0)
        return false;
    std::unique_ptr<snd_mixer_t, MixerCloser> mixer(raw);
    // With no sound server and no card this fails at once: the "default" device then names a
    // card that does not exist, and the server's client does not start a server of its own.
    if (snd_mixer_attach(mixer.get(), m_device) < 0)
        return false;
    if (snd_mixer_selem_register(mixer.get(), nullptr, nullptr) < 0)
        return false;
    snd_mixer_set_callback(mixer.get(), &AlsaMixer::mixerEvent);
    snd_mixer_set_callback_private(mixer.get(), this);
    if (snd_mixer_load(mixer.get()) < 0)
        return false;

    m_mixer = std::move(mixer);
    m_onChange = std::move(onChange);
    m_loaded = true;
    m_gone = false;
    watchDescriptors();
    return true;
}

void AlsaMixer::watchDescriptors() {
    const int count = snd_mixer_poll_descriptors_count(m_mixer.get());
    if (count <= 0)
        return;
    std::vector<pollfd> fds(static_cast<size_t>(count));
    const int filled = snd_mixer_poll_descriptors(m_mixer.get(), fds.data(), fds.size());
    for (int i = 0; i < filled; ++i) {
        const auto type =
            (fds[i].events & POLLOUT) ? QSocketNotifier::Write : QSocketNotifier::Read;
        auto n = std::make_unique<QSocketNotifier>(fds[i].fd, type);
        QObject::connect(n.get(), &QSocketNotifier::activated, [this] { onActivity(); });
        m_notifiers.push_back(std::move(n));
    }
}

void AlsaMixer::stopListening() {
    // Only disabled here: this runs inside a notifier's own signal, where deleting it is unsafe.
    // Close (or the destructor) deletes them.
    for (auto& n : m_notifiers)
        n->setEnabled(false);
}

void AlsaMixer::onActivity() {
    if (!m_mixer || m_gone)
        return;
    const int count = snd_mixer_poll_descriptors_count(m_mixer.get());
    std::vector<pollfd> fds(static_cast<size_t>(count > 0 ? count : 0));
    const int filled = snd_mixer_poll_descriptors(m_mixer.get(), fds.data(), fds.size());
    if (filled <= 0 || poll(fds.data(), static_cast<nfds_t>(filled), 0) < 0) {
        m_gone = true;
        stopListening();
        return;
    }
    unsigned short revents = 0;
    // A sound server that went away shows as an error or hang-up on its descriptors, or as a
    // failure to say what they mean. Either way nothing more will come: stop watching, quietly,
    // so a descriptor that stays ready forever does not keep the UI thread spinning.
    if (snd_mixer_poll_descriptors_revents(m_mixer.get(), fds.data(), filled, &revents) < 0 ||
        (revents & (POLLERR | POLLHUP | POLLNVAL))) {
        m_gone = true;
        stopListening();
        return;
    }
    // Handled even when revents shows nothing: some plugins only drain their wake-up descriptor
    // while their events are read.
    m_pendingChanges = 0;
    if (snd_mixer_handle_events(m_mixer.get()) < 0) {
        m_gone = true;
        stopListening();
    }
    int changes = m_pendingChanges;
    m_pendingChanges = 0;
    while (changes-- > 0 && m_onChange && m_mixer)
        m_onChange();
}

int AlsaMixer::mixerEvent(snd_mixer_t* m, unsigned int mask, snd_mixer_elem_t* elem) {
    auto* self = static_cast<AlsaMixer*>(snd_mixer_get_callback_private(m));
    if (self && (mask & SND_CTL_EVENT_MASK_ADD)) {
        snd_mixer_elem_set_callback(elem, &AlsaMixer::elemEvent);
        snd_mixer_elem_set_callback_private(elem, self);
        // Controls present at open are not changes; one that appears later is.
        if (self->m_loaded)
            ++self->m_pendingChanges;
    }
    return 0;
}

int AlsaMixer::elemEvent(snd_mixer_elem_t* elem, unsigned int mask) {
    auto* self = static_cast<AlsaMixer*>(snd_mixer_elem_get_callback_private(elem));
    if (!self)
        return 0;
    if (mask == SND_CTL_EVENT_MASK_REMOVE) {
        if (elem == self->m_speakers)
            self->m_speakers = nullptr;
        ++self->m_pendingChanges;
        return 0;
    }
    if (mask & (SND_CTL_EVENT_MASK_VALUE | SND_CTL_EVENT_MASK_INFO))
        ++self->m_pendingChanges;
    return 0;
}

bool AlsaMixer::findSpeakers() {
    m_speakers = nullptr;
    m_speakersId = 0;
    if (!m_mixer)
        return false;
    snd_mixer_selem_id_t* sid = nullptr;
    snd_mixer_selem_id_alloca(&sid);
    uint32_t id = 0;
    for (const char* name : kSpeakerNames) {
        ++id;
        snd_mixer_selem_id_set_index(sid, 0);
        snd_mixer_selem_id_set_name(sid, name);
        snd_mixer_elem_t* elem = snd_mixer_find_selem(m_mixer.get(), sid);
        if (elem && snd_mixer_selem_has_playback_volume(elem)) {
            m_speakers = elem;
            m_speakersId = id;
            return true;
        }
    }
    return false;
}

std::optional<VolumeControl> AlsaMixer::speakersVolume() {
    if (!m_mixer || !m_speakers)
        return std::nullopt;
    long min = 0;
    long max = 0;
    if (snd_mixer_selem_get_playback_volume_range(m_speakers, &min, &max) < 0)
        return std::nullopt;
    if (!fitsInt32(min) || !fitsInt32(max) || min > max)
        return std::nullopt;
    return VolumeControl{m_speakersId, static_cast<int32_t>(min), static_cast<int32_t>(max)};
}

bool AlsaMixer::read(int32_t& value) {
    if (!m_mixer || !m_speakers || m_gone)
        return false;
    // One number stands for all channels; the loudest one is what a listener hears.
    bool any = false;
    long highest = 0;
    for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
        const auto channel = static_cast<snd_mixer_selem_channel_id_t>(c);
        if (!snd_mixer_selem_has_playback_channel(m_speakers, channel))
            continue;
        long v = 0;
        if (snd_mixer_selem_get_playback_volume(m_speakers, channel, &v) < 0)
            continue;
        if (!any || v > highest)
            highest = v;
        any = true;
    }
    if (!any || !fitsInt32(highest))
        return false;
    value = static_cast<int32_t>(highest);
    return true;
}

bool AlsaMixer::write(int32_t value) {
    if (!m_mixer || !m_speakers || m_gone)
        return false;
    return snd_mixer_selem_set_playback_volume_all(m_speakers, value) >= 0;
}

void AlsaMixer::close() {
    m_notifiers.clear();
    m_onChange = nullptr;
    m_speakers = nullptr;
    m_speakersId = 0;
    m_loaded = false;
    m_mixer.reset();
}

} // namespace mixer
