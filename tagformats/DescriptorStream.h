#pragma once
// TagLib's reading end over a file we opened and checked ourselves.
//
// TagLib opens files by name, which would block on a FIFO and follow a name swapped after our
// check. This stream holds the descriptor of ID3v2::TagFile instead (opened O_NONBLOCK, a
// regular file by fstat), reads it with pread and never writes. It also bounds what one read
// of a tag may cost: past a total of readBudget bytes, or of kMaxReads reads, it reports the
// end of the file, which TagLib takes as a damaged file and gives up on.
#include "TagFile.h"

#include <taglib/taglib.h>
#include <taglib/tiostream.h>

#include <cstdint>
#include <string>

namespace tagformats {

#if TAGLIB_MAJOR_VERSION >= 2
using StreamOffset = TagLib::offset_t;
using StreamStart = TagLib::offset_t;
using StreamCount = size_t;
#else
using StreamOffset = long;
using StreamStart = unsigned long;
using StreamCount = unsigned long;
#endif

class DescriptorStream : public TagLib::IOStream {
public:
    static constexpr int64_t kMaxReads = 1 << 18;

    DescriptorStream(const std::string& path, int64_t readBudget);

    // TagLib picks the file type by the name's extension first, then by content.
    TagLib::FileName name() const override { return m_path.c_str(); }
    TagLib::ByteVector readBlock(StreamCount length) override;
    void writeBlock(const TagLib::ByteVector&) override {}
    void insert(const TagLib::ByteVector&, StreamStart, StreamCount) override {}
    void removeBlock(StreamStart, StreamCount) override {}
    bool readOnly() const override { return true; }
    bool isOpen() const override { return m_file.IsOpen(); }
    void seek(StreamOffset offset, Position p) override;
    void clear() override {}
    StreamOffset tell() const override { return static_cast<StreamOffset>(m_position); }
    StreamOffset length() override { return static_cast<StreamOffset>(m_file.Length()); }
    void truncate(StreamOffset) override {}

    // Bytes read so far.
    int64_t bytesRead() const { return m_read; }

private:
    ID3v2::TagFile m_file;
    std::string m_path;
    int64_t m_position = 0;
    int64_t m_budget = 0;
    int64_t m_read = 0;
    int64_t m_reads = 0;
};

} // namespace tagformats
