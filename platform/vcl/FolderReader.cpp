#include "FolderReader.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vcl {

// What the reading thread and the reader share. The reader lets go of it when it is destroyed
// or reads anew; the thread delivers only to a reader that still waits for this job.
struct FolderReader::Job {
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<FolderContents> contents;
    FolderReader* owner = nullptr; // set while a late reading is still wanted
    Done done;
};

FolderReader::FolderReader(QObject* parent) : QObject(parent) {}

FolderReader::~FolderReader() {
    cancel();
}

void FolderReader::cancel() {
    if (m_job) {
        std::lock_guard lock(m_job->mutex);
        m_job->owner = nullptr;
    }
    m_job.reset();
    m_late = false;
}

void FolderReader::read(const std::string& folder, Done done) {
    cancel();
    auto job = std::make_shared<Job>();
    m_job = job;
    // A thread of its own, not a pool's: a reading stuck on a dead share keeps only itself.
    std::thread([job, folder, reading = m_reading] {
        FolderContents contents = reading(folder);
        std::lock_guard lock(job->mutex);
        job->contents = std::move(contents);
        job->finished.notify_all();
        if (FolderReader* owner = job->owner) {
            // Under the lock: the reader cannot go away before the call is queued, and once it
            // has gone Qt drops the call.
            QMetaObject::invokeMethod(
                owner,
                [owner, job] {
                    if (owner->m_job != job)
                        return;
                    owner->m_job.reset();
                    owner->m_late = false;
                    job->done(std::move(*job->contents));
                },
                Qt::QueuedConnection);
        }
    }).detach();

    std::unique_lock lock(job->mutex);
    if (job->finished.wait_for(lock, std::chrono::milliseconds(m_waitMs),
                               [&] { return job->contents.has_value(); })) {
        FolderContents contents = std::move(*job->contents);
        lock.unlock();
        m_job.reset();
        done(std::move(contents));
        return;
    }
    job->owner = this;
    job->done = std::move(done);
    m_late = true;
}

} // namespace vcl
