#include "LengthScan.h"

#include <QMetaObject>

namespace media {

LengthScan::LengthScan(QObject* context, Job job, std::function<void(int64_t)> done) {
    m_thread = std::thread([stop = m_stop, context, job = std::move(job), done = std::move(done)] {
        const std::optional<int64_t> ms = job(*stop);
        if (!ms || stop->load())
            return;
        QMetaObject::invokeMethod(
            context,
            [stop, done, ms] {
                // The scan may have been stopped (another track opened) while this waited.
                if (!stop->load())
                    done(*ms);
            },
            Qt::QueuedConnection);
    });
}

LengthScan::~LengthScan() {
    m_stop->store(true);
    if (m_thread.joinable())
        m_thread.join(); // the walk looks at the flag every few thousand frames
}

} // namespace media
