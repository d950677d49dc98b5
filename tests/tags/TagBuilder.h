#pragma once
// Byte fixtures for the tag reader tests: a builder for ID3v2 headers and frames, and a
// private temporary folder to write them to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tagtest {

using Bytes = std::string;

// Text frame data in ISO-8859-1: the encoding byte 0x00, then the text.
inline Bytes Latin1(std::string_view text) {
    return Bytes(1, '\0') + Bytes(text);
}

inline Bytes Be32(uint32_t v) {
    return Bytes{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                 static_cast<char>(v)};
}

// The tag header's size field in the standard's 7-bit form.
inline Bytes SyncSafe(uint32_t n) {
    return Bytes{static_cast<char>((n >> 21) & 0x7F), static_cast<char>((n >> 14) & 0x7F),
                 static_cast<char>((n >> 7) & 0x7F), static_cast<char>(n & 0x7F)};
}

// A tag header: "ID3", major version, revision 0, flags, and four size bytes as given.
inline Bytes Header(Bytes sizeBytes, uint8_t major = 3, uint8_t flags = 0) {
    return Bytes("ID3") + static_cast<char>(major) + '\0' + static_cast<char>(flags) + sizeBytes;
}

// A frame: four-character ID, big-endian size (the data's length unless declared), two flag
// bytes, then the data.
inline Bytes Frame(std::string_view id, const Bytes& data, int64_t declaredSize = -1,
                   uint16_t flags = 0) {
    const auto size = static_cast<uint32_t>(declaredSize < 0 ? data.size() : declaredSize);
    return Bytes(id) + Be32(size) + static_cast<char>(flags >> 8) + static_cast<char>(flags) + data;
}

// A complete ID3v2 tag around body (frames and padding), with the size field counting body.
inline Bytes Tag(const Bytes& body, uint8_t major = 3, uint8_t flags = 0) {
    return Header(SyncSafe(static_cast<uint32_t>(body.size())), major, flags) + body;
}

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumvera-tags-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    std::string Write(const std::string& name, const Bytes& bytes) const {
        const auto file = m_path / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
        return file.string();
    }

private:
    std::filesystem::path m_path;
};

} // namespace tagtest
