/*
 * Finds the picture to show as a file's cover and copies its bytes out. ReadCover opens the file,
 * and Pictures tells the container by its TagLib class and gathers the candidates its tags hold.
 * ReadCover then picks one, checks its size and lets ImageExtension judge the format from the
 * first bytes. The choice is made once: when the chosen picture is too large or of an unknown
 * format the result is nullopt, and no other candidate is tried.
 */
#include "Cover.h"

#include "ContainerTag.h"
#include "OpenedFile.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apeitem.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asfpicture.h>
#include <taglib/asftag.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/oggfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace tagformats {

std::string ImageExtension(std::string_view b) {
    const auto starts = [b](std::string_view sig, size_t at = 0) {
        // substr throws when at lies beyond the end, so the length is tested first: "WEBP" at 8
        // needs 12 bytes.
        return b.size() >= at + sig.size() && b.substr(at, sig.size()) == sig;
    };
    if (starts("\xFF\xD8\xFF"))
        return "jpg";
    if (starts("\x89PNG\r\n\x1A\n"))
        return "png";
    if (starts("GIF87a") || starts("GIF89a"))
        return "gif";
    // Two letters are a weak signature, which plain text could match, so at least 27 bytes are
    // asked for too.
    if (starts("BM") && b.size() > 26)
        return "bmp";
    // WAV files begin with RIFF as well; the name at byte 8 tells the forms apart.
    if (starts("RIFF") && starts("WEBP", 8))
        return "webp";
    return {};
}

namespace {

struct Candidate {
    TagLib::ByteVector data;
    bool front = false;
};

void FromId3v2(TagLib::ID3v2::Tag* tag, std::vector<Candidate>& out) {
    if (tag == nullptr)
        return;
    const auto& map = tag->frameListMap();
    const auto it = map.find("APIC");
    if (it == map.end())
        return;
    for (TagLib::ID3v2::Frame* frame : it->second) {
        if (auto* pic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
            out.push_back(
                {pic->picture(), pic->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover});
    }
}

void FromFlacPictures(const TagLib::List<TagLib::FLAC::Picture*>& pictures,
                      std::vector<Candidate>& out) {
    for (const TagLib::FLAC::Picture* pic : pictures)
        out.push_back({pic->data(), pic->type() == TagLib::FLAC::Picture::FrontCover});
}

void FromApe(TagLib::APE::Tag* tag, std::vector<Candidate>& out) {
    if (tag == nullptr)
        return;
    const auto& items = tag->itemListMap();
    const auto it = items.find("COVER ART (FRONT)");
    if (it == items.end() || it->second.type() != TagLib::APE::Item::Binary)
        return;
    // A file name ended by a zero byte, then the picture.
    const TagLib::ByteVector data = it->second.binaryData();
    const int zero = data.find('\0');
    // With "a.jpg" in front the zero is at 5 and the picture starts at 6. Data without a zero
    // gives no candidate; a zero at the very end gives an empty one, which ReadCover drops.
    if (zero >= 0)
        out.push_back({data.mid(static_cast<unsigned int>(zero) + 1), true});
}

// Candidates keep the order in which the tag lists them, which ReadCover relies on when none is
// marked as front. For MPEG and FLAC the second kind of tag is asked only if the first gave no
// candidate.
std::vector<Candidate> Pictures(TagLib::File* file) {
    using namespace TagLib;
    std::vector<Candidate> out;
    if (auto* f = dynamic_cast<MPEG::File*>(file)) {
        if (f->hasID3v2Tag())
            FromId3v2(f->ID3v2Tag(), out);
        if (out.empty() && f->hasAPETag())
            FromApe(f->APETag(), out);
    } else if (auto* f = dynamic_cast<FLAC::File*>(file)) {
        FromFlacPictures(f->pictureList(), out);
        if (out.empty() && f->hasXiphComment())
            FromFlacPictures(f->xiphComment()->pictureList(), out);
    } else if (dynamic_cast<Ogg::File*>(file) != nullptr) {
        if (auto* xiph = dynamic_cast<Ogg::XiphComment*>(file->tag()))
            FromFlacPictures(xiph->pictureList(), out);
    } else if (auto* f = dynamic_cast<MP4::File*>(file)) {
        if (f->hasMP4Tag()) {
            // covr has no picture types: the first is the cover.
            for (const MP4::CoverArt& art : f->tag()->item("covr").toCoverArtList())
                out.push_back({art.data(), out.empty()});
        }
    } else if (auto* f = dynamic_cast<ASF::File*>(file)) {
        for (const ASF::Attribute& a : f->tag()->attribute("WM/Picture")) {
            const ASF::Picture pic = a.toPicture();
            if (pic.isValid())
                out.push_back({pic.picture(), pic.type() == ASF::Picture::FrontCover});
        }
    } else if (auto* f = dynamic_cast<APE::File*>(file)) {
        // The tag may be null here; FromApe takes that as no picture.
        FromApe(f->APETag(), out);
    } else if (auto* f = dynamic_cast<WavPack::File*>(file)) {
        FromApe(f->APETag(), out);
    } else if (auto* f = dynamic_cast<MPC::File*>(file)) {
        FromApe(f->APETag(), out);
    } else if (auto* f = dynamic_cast<RIFF::WAV::File*>(file)) {
        if (f->hasID3v2Tag())
            FromId3v2(f->ID3v2Tag(), out);
    } else if (auto* f = dynamic_cast<RIFF::AIFF::File*>(file)) {
        if (f->hasID3v2Tag())
            FromId3v2(f->tag(), out);
    }
    return out;
}

} // namespace

std::optional<Cover> ReadCover(const std::string& path) {
    const OpenedFile opened(path, kReadBudget);
    TagLib::File* file = opened.file();
    if (file == nullptr)
        return std::nullopt;
    std::vector<Candidate> pictures = Pictures(file);
    // Empty pictures go before the choice is made; otherwise an empty front cover would win over a
    // filled picture behind it.
    std::erase_if(pictures, [](const Candidate& c) { return c.data.isEmpty(); });
    if (pictures.empty())
        return std::nullopt;
    // The first of several front covers wins: with back, front, front the second picture is taken.
    auto chosen =
        std::find_if(pictures.begin(), pictures.end(), [](const Candidate& c) { return c.front; });
    if (chosen == pictures.end())
        chosen = pictures.begin();
    // Only the chosen picture is measured, and one of exactly 16777216 bytes still passes.
    if (chosen->data.size() > kMaxCoverBytes)
        return std::nullopt;
    Cover cover;
    // Picture data can hold zero bytes, so the length is passed along; a copy by pointer alone
    // would stop at the first.
    cover.bytes.assign(chosen->data.data(), chosen->data.size());
    cover.extension = ImageExtension(cover.bytes);
    if (cover.extension.empty())
        return std::nullopt;
    return cover;
}

} // namespace tagformats
