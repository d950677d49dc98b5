#pragma once
// Bytes read at offsets: a file's descriptor, or a buffer that a test or the fuzzer fills.
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace media {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to count bytes at offset; fewer only at the end; -1 on a read error.
    virtual int64_t readAt(int64_t offset, void* buffer, size_t count) const = 0;
    virtual int64_t size() const = 0;

    // Exactly count bytes at offset, or false.
    bool readExactly(int64_t offset, void* buffer, size_t count) const {
        return offset >= 0 && readAt(offset, buffer, count) == int64_t(count);
    }
};

class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    int64_t readAt(int64_t offset, void* buffer, size_t count) const override {
        if (offset < 0 || offset >= int64_t(m_bytes.size()))
            return 0;
        const size_t n = std::min(count, size_t(int64_t(m_bytes.size()) - offset));
        std::memcpy(buffer, m_bytes.data() + offset, n);
        return int64_t(n);
    }
    int64_t size() const override { return int64_t(m_bytes.size()); }

private:
    std::span<const uint8_t> m_bytes;
};

// Reads with pread, so the descriptor's offset (the pipeline's) is never moved.
class FileBytes final : public ByteSource {
public:
    FileBytes(int fd, int64_t size) : m_fd(fd), m_size(size) {}
    int64_t readAt(int64_t offset, void* buffer, size_t count) const override {
        auto* out = static_cast<char*>(buffer);
        size_t done = 0;
        while (done < count) {
            const ssize_t got = ::pread(m_fd, out + done, count - done, off_t(offset + done));
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            done += size_t(got);
        }
        return int64_t(done);
    }
    int64_t size() const override { return m_size; }

private:
    int m_fd;
    int64_t m_size;
};

} // namespace media
