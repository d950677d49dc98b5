#include "DescriptorStream.h"

#include <algorithm>

namespace tagformats {

DescriptorStream::DescriptorStream(const std::string& path, int64_t readBudget)
    : m_file(path), m_path(path), m_budget(readBudget) {}

TagLib::ByteVector DescriptorStream::readBlock(StreamCount length) {
    if (!m_file.IsOpen() || m_reads >= kMaxReads)
        return {};
    ++m_reads;
    // Never more than the file holds from here, so a hostile length allocates nothing.
    const int64_t left = std::max<int64_t>(0, m_file.Length() - m_position);
    const int64_t wanted = std::min({static_cast<int64_t>(length), left, m_budget - m_read});
    if (wanted <= 0)
        return {};
    TagLib::ByteVector data(static_cast<unsigned int>(wanted), '\0');
    const int64_t got = m_file.ReadAt(m_position, data.data(), static_cast<size_t>(wanted));
    if (got <= 0)
        return {};
    data.resize(static_cast<unsigned int>(got));
    m_position += got;
    m_read += got;
    return data;
}

void DescriptorStream::seek(StreamOffset offset, Position p) {
    int64_t base = 0;
    if (p == Current)
        base = m_position;
    else if (p == End)
        base = m_file.Length();
    // A position before the start is refused and the stream stays where it was, as a seek
    // of the file itself would.
    const int64_t to = base + static_cast<int64_t>(offset);
    if (to >= 0)
        m_position = to;
}

} // namespace tagformats
