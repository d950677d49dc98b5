#pragma once
// A file TagLib reads through our checked descriptor; the stream outlives the file that
// reads it.
#include "DescriptorStream.h"

#include <taglib/fileref.h>

#include <string>

namespace tagformats {

struct OpenedFile {
    explicit OpenedFile(const std::string& path, int64_t budget) : stream(path, budget) {
        // Detection reads the file: only one that passed the descriptor's checks gets there.
        if (stream.isOpen())
            ref = TagLib::FileRef(&stream, false);
    }
    TagLib::File* file() const { return ref.isNull() ? nullptr : ref.file(); }

    DescriptorStream stream;
    TagLib::FileRef ref;
};

// The lower-case extension of a path's last name, without the dot.
std::string Extension(const std::string& path);

} // namespace tagformats
