#pragma once
// Owning handles for the GLib and GStreamer objects and the file descriptors of the media layer.
#include "TagFile.h"

#include <gst/gst.h>

#include <cstddef>
#include <memory>
#include <unistd.h>

namespace media {

// One deleter for every GLib and GStreamer handle: the release function is part of the type.
template <auto Release> struct Releaser {
    template <class T> void operator()(T* p) const {
        if (p)
            Release(p);
    }
};
template <class T> using GstPtr = std::unique_ptr<T, Releaser<gst_object_unref>>;
using MessagePtr = std::unique_ptr<GstMessage, Releaser<gst_message_unref>>;
using CapsPtr = std::unique_ptr<GstCaps, Releaser<gst_caps_unref>>;
using ErrorPtr = std::unique_ptr<GError, Releaser<g_error_free>>;
using CharPtr = std::unique_ptr<gchar, Releaser<g_free>>;

// A plain descriptor, closed on every path: the tag reader's own closer.
using UniqueFd = std::unique_ptr<int, ID3v2::FdCloser>;

} // namespace media
