#pragma once
// The position the player reports. Only a rewind or a new open moves a track back, and both
// reset it; while a sink changes state (paused to playing, under load) the pipeline may answer
// a smaller figure or 0 for a moment, which would make the remaining time jump up for a tick.
#include <algorithm>
#include <cstdint>
#include <optional>

namespace media {

class PositionTracker {
public:
    // What the pipeline answered now (nothing when it had no answer); returns the position.
    int64_t update(std::optional<int64_t> reportedMs) {
        if (reportedMs)
            m_lastMs = std::max(m_lastMs, *reportedMs);
        return m_lastMs;
    }
    int64_t last() const { return m_lastMs; }
    void reset() { m_lastMs = 0; }

private:
    int64_t m_lastMs = 0;
};

} // namespace media
