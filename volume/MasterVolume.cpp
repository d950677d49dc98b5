#include "MasterVolume.h"

#include "IMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace volume {
namespace {

int32_t clampToInt32(long double v) {
    return static_cast<int32_t>(std::clamp<long double>(v, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}

} // namespace

MasterVolume::MasterVolume(std::unique_ptr<mixer::IMixer> mixer, QObject* parent)
    : QObject(parent), m_mixer(std::move(mixer)) {}

MasterVolume::~MasterVolume() {
    close();
}

bool MasterVolume::setUp() {
    // A mixer that cannot be opened is not an error of its own: it simply offers no speakers.
    m_mixer->open([this] { emit changeNoticed(); });
    m_open = true;
    const bool found = takeUpSpeakers();
    updateAvailable();
    return found;
}

bool MasterVolume::takeUpSpeakers() {
    if (!m_mixer->findSpeakers())
        return false;
    m_ready = true;
    const std::optional<mixer::VolumeControl> control = m_mixer->speakersVolume();
    if (!control)
        return true;
    m_hasControl = true;
    m_minimum = control->min;
    m_maximum = control->max;
    read();
    m_position = std::clamp(m_mixerValue, m_minimum, std::max(m_minimum, m_maximum));
    emit rangeChanged(m_minimum, m_maximum);
    emit valueChanged(m_position);
    return true;
}

bool MasterVolume::usable() const {
    return m_ready && m_hasControl && m_mixer;
}

void MasterVolume::stepUp() {
    if (!usable())
        return;
    unmute();
    if (m_mixerValue > m_maximum)
        raiseAboveMaximum();
    else
        step(+1);
}

// The bar is full and stays so; the speakers go up one step, at most to their own maximum or,
// when another program has set them higher still, not at all.
void MasterVolume::raiseAboveMaximum() {
    const long long stepSize = (static_cast<long long>(m_maximum) - m_minimum) / kStepDivisor;
    const long long ownMaximum = m_mixer->speakersMaximum().value_or(m_maximum);
    const long long ceiling = std::max<long long>(m_mixerValue, ownMaximum);
    const long long next = std::min<long long>(m_mixerValue + stepSize, ceiling);
    setPosition(next);
    if (next <= m_mixerValue)
        return;
    if (m_mixer->write(static_cast<int32_t>(next)))
        setMixerValue(static_cast<int32_t>(next));
    else
        setPosition(m_mixerValue);
}

void MasterVolume::stepDown() {
    step(-1);
}

void MasterVolume::step(int direction) {
    if (!usable())
        return;
    // 64-bit so that a range or a position near the ends of 32 bits cannot wrap around.
    const long long stepSize = (static_cast<long long>(m_maximum) - m_minimum) / kStepDivisor;
    setPosition(m_position + direction * stepSize);
    write(m_position);
}

void MasterVolume::setFromPress(int x, int width) {
    // A bar without width has no place to be pressed.
    if (!usable() || width <= 0)
        return;
    unmute();
    const int32_t value = pressValue(m_minimum, m_maximum, x, width);
    setPosition(value);
    // The computed value decides the threshold, not the position the bar settled on.
    write(value);
}

void MasterVolume::setValue(int32_t value) {
    if (!usable())
        return;
    unmute();
    setPosition(value);
    write(value);
}

void MasterVolume::refresh() {
    // Speakers missing at the set-up may come later: a sound server that starts after the
    // program, or one that had no output yet.
    if (!m_ready && m_open) {
        takeUpSpeakers();
        updateAvailable();
        return;
    }
    if (!usable())
        return;
    read();
    setPosition(m_mixerValue);
    updateAvailable();
}

void MasterVolume::close() {
    m_open = false;
    if (!m_ready)
        return;
    m_ready = false;
    m_mixer->close();
}

int32_t MasterVolume::pressValue(int32_t min, int32_t max, int x, int width) {
    if (width <= 0)
        return min;
    const long double fraction = static_cast<long double>(x) / width;
    const long double range = static_cast<long double>(static_cast<long long>(max) - min);
    const long double sum = static_cast<long double>(min) + range * fraction;
    // The default rounding mode sends halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
    const long double rounded = std::nearbyintl(sum);
    if (std::isnan(rounded))
        return min;
    return clampToInt32(rounded);
}

// Positions outside the range are held at its nearer end, as the bar holds them.
void MasterVolume::setPosition(long long position) {
    m_position = static_cast<int32_t>(
        std::clamp<long long>(position, m_minimum, std::max(m_minimum, m_maximum)));
    emit valueChanged(m_position);
}

void MasterVolume::setMixerValue(int32_t value) {
    if (value == m_mixerValue)
        return;
    m_mixerValue = value;
    emit outputValueChanged(value);
}

void MasterVolume::read() {
    int32_t value = m_mixerValue;
    if (m_mixer->read(value))
        setMixerValue(value);
    // A mixer without a mute switch says nothing, and the speakers count as not muted.
    bool muted = m_muted;
    if (m_mixer->readMuted(muted))
        setMuted(muted);
}

void MasterVolume::unmute() {
    if (m_muted && m_mixer->writeMuted(false))
        setMuted(false);
}

void MasterVolume::setMuted(bool muted) {
    if (muted == m_muted)
        return;
    m_muted = muted;
    emit mutedChanged(m_muted);
}

void MasterVolume::write(int32_t tested) {
    const int32_t value = tested <= kWriteThreshold ? 0 : m_position;
    if (m_mixer->write(value)) {
        setMixerValue(value);
        return;
    }
    // The output kept the volume it had, and the bar shows that rather than one never set.
    setPosition(m_mixerValue);
    updateAvailable();
}

void MasterVolume::updateAvailable() {
    const bool available = usable() && m_mixer->isAvailable();
    if (available == m_available)
        return;
    m_available = available;
    emit availableChanged(m_available);
}

} // namespace volume
