/*
 * Runs posted commands in order on a detached thread, which shares ownership of the queue with the
 * CommandThread, so the queue stays alive until both have let go.
 */
#include "CommandThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace media {

struct CommandThread::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> commands;
    bool closed = false;

    void run() {
        for (;;) {
            std::function<void()> command;
            {
                std::unique_lock lock(mutex);
                // Closing alone does not end the loop: while commands are left, the thread goes on
                // taking them.
                wake.wait(lock, [this] { return closed || !commands.empty(); });
                if (commands.empty())
                    return; // closed, and nothing left to do
                command = std::move(commands.front());
                commands.pop_front();
            }
            // Runs without the lock, so post() and the destructor do not wait for a running
            // command.
            command();
        }
    }
};

CommandThread::CommandThread() : m_queue(std::make_shared<Queue>()) {
    std::thread([queue = m_queue] { queue->run(); }).detach();
}

CommandThread::~CommandThread() {
    std::lock_guard lock(m_queue->mutex);
    m_queue->closed = true;
    m_queue->wake.notify_all();
}

void CommandThread::post(std::function<void()> command) {
    std::lock_guard lock(m_queue->mutex);
    m_queue->commands.push_back(std::move(command));
    m_queue->wake.notify_all();
}

} // namespace media
