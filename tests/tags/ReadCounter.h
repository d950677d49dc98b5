#pragma once
// How many bytes the tag reader reads, from the kernel's count of this process's reads.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tagtest {

// Bytes this process has received from read calls so far (/proc/self/io "rchar"). Reading
// the counter counts itself; that share is taken off.
class ReadCounter {
public:
    ReadCounter() { m_start = Sample(m_selfCost); }
    int64_t Delta() const {
        int64_t ignored = 0;
        return Sample(ignored) - m_start - m_selfCost;
    }

private:
    static int64_t Sample(int64_t& cost) {
        const int fd = ::open("/proc/self/io", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
        ::close(fd);
        if (n <= 0)
            return -1;
        buffer[n] = '\0';
        cost = n;
        return std::strtoll(std::strstr(buffer, "rchar:") + 6, nullptr, 10);
    }
    int64_t m_selfCost = 0;
    int64_t m_start = 0;
};

inline bool CanCountReads() {
    return ::access("/proc/self/io", R_OK) == 0;
}

} // namespace tagtest
