#pragma once
// A length found by reading a whole file, on a thread of its own so that the window never
// waits for it. Destroying the scan stops it; a result it had not delivered is dropped.
#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace media {

class LengthScan {
public:
    using Job = std::function<std::optional<int64_t>(const std::atomic<bool>& stop)>;
    // done runs on context's thread with the job's result, unless the scan is gone by then.
    LengthScan(QObject* context, Job job, std::function<void(int64_t ms)> done);
    ~LengthScan();
    LengthScan(const LengthScan&) = delete;
    LengthScan& operator=(const LengthScan&) = delete;

private:
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    std::thread m_thread;
};

} // namespace media
