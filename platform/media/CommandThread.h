#pragma once
// The thread that carries out one player's commands on its pipeline, one after another in the
// order they were given. A state change of the audio sink waits for the sound server, which
// can take as long as the server is stalled; only this thread waits then, never the window.
#include <functional>
#include <memory>

namespace media {

class CommandThread {
public:
    CommandThread();
    // Lets go without waiting: commands already given are still carried out, then the thread
    // ends by itself (a stalled server may hold it for a while).
    ~CommandThread();
    CommandThread(const CommandThread&) = delete;
    CommandThread& operator=(const CommandThread&) = delete;

    void post(std::function<void()> command);

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

} // namespace media
