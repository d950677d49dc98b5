#include "TagFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ID3v2 {

void FdCloser::operator()(pointer p) const {
    // Nothing useful can be done about a failed close on an error path.
    ::close(p.fd);
}

TagFile::TagFile(const std::string& path) {
    // O_NONBLOCK keeps the open of a FIFO without writer (or a slow device) from hanging the
    // caller; O_NOCTTY keeps a terminal named by mistake from becoming ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    m_fd.reset(FdCloser::pointer(fd));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        m_fd.reset();
        return;
    }
    m_length = static_cast<int64_t>(st.st_size);
}

int64_t TagFile::ReadAt(int64_t offset, void* buffer, size_t count) const {
    if (!m_fd)
        return -1;
    auto* out = static_cast<unsigned char*>(buffer);
    size_t got = 0;
    while (got < count) {
        const ssize_t r = ::pread(m_fd.get().fd, out + got, count - got,
                                  static_cast<off_t>(offset + static_cast<int64_t>(got)));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (r == 0)
            break;
        got += static_cast<size_t>(r);
    }
    return static_cast<int64_t>(got);
}

bool TagFile::Close() {
    if (!m_fd)
        return false;
    return ::close(m_fd.release().fd) == 0;
}

} // namespace ID3v2
