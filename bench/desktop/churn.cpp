// Changes a folder all the time, as a download, a build or a mail client's spool does: creates
// and deletes files at a steady rate, each name one of a few hundred, so that the folder itself
// stays about the same. bench_folders.py measures the player that shows the folder meanwhile.
// Usage: lumvera-churn FOLDER CHANGES_PER_SECOND SECONDS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FOLDER CHANGES_PER_SECOND SECONDS\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const double rate = std::atof(argv[2]);
    const double seconds = std::atof(argv[3]);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto step = std::chrono::duration<double>(1.0 / rate);
    long done = 0;
    // Each create and each delete is one change; they come in small batches on a fixed
    // schedule, so the rate holds however the machine schedules this process.
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
        const auto due = start + std::chrono::duration_cast<Clock::duration>(step * done);
        if (Clock::now() < due) {
            std::this_thread::sleep_until(due);
            continue;
        }
        const std::string name = folder + "/churn-" + std::to_string(done / 2 % 300) + ".tmp";
        if (done % 2 == 0) {
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0)
                ::close(fd);
        } else {
            ::unlink(name.c_str());
        }
        ++done;
    }
    std::printf("%ld\n", done);
    return 0;
}
