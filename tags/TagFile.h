#pragma once
// A file opened for reading only, by name, with the descriptor owned by the object.
//
// Only regular files are accepted: the open never blocks (O_NONBLOCK), and a FIFO, a device
// or a folder is turned down right after it, before anything is read from it. Other openers
// may keep reading and writing the file meanwhile; nothing here locks it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ID3v2 {

// Lets unique_ptr own a plain descriptor: its pointer type wraps the int, so the descriptor is
// closed on every path without a hand-written destructor.
struct FdCloser {
    struct pointer {
        int fd = -1;
        pointer() = default;
        pointer(std::nullptr_t) {}
        explicit pointer(int value) : fd(value) {}
        explicit operator bool() const { return fd >= 0; }
        friend bool operator==(pointer a, pointer b) { return a.fd == b.fd; }
    };
    void operator()(pointer p) const;
};

class TagFile {
public:
    // An unopened file when path cannot be opened or is no regular file.
    explicit TagFile(const std::string& path);

    bool IsOpen() const { return static_cast<bool>(m_fd); }
    // Length in bytes, as learned at the open.
    int64_t Length() const { return m_length; }

    // Reads up to count bytes at offset, stopping early only at the end of the file.
    // Returns the number of bytes that arrived, or -1 on a read error.
    int64_t ReadAt(int64_t offset, void* buffer, size_t count) const;

    // Closes now and tells whether the close succeeded; otherwise the destructor closes.
    bool Close();

private:
    std::unique_ptr<int, FdCloser> m_fd;
    int64_t m_length = 0;
};

} // namespace ID3v2
