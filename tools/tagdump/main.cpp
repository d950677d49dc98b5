// lumvera-tagdump [--raw] [--code-page=KEY] FILE...: the tag of each file as the player shows
// it, or the bytes as stored.
//
// By default each file gives a block of lines: its name, the tag it was read from ("ID3v2.4",
// "ID3v1", "Vorbis comment", "MP4", "ASF", "APEv2", ... or "none") and the six fields of the
// window's labels and the track number, decoded as the window decodes them, in UTF-8. Control
// characters are written as \n, \t or \xNN and a backslash as \\, so every field stays on its
// line. Blocks are separated by an empty line.
//
// With --raw each file gives one JSON object per line: the ID3 reader's fields as byte
// strings, every byte written as the character of the same code (0xE9 -> "\u00e9", 0x00 ->
// "\u0000"), with how each is stored ("Encodings"); and, when the file's container has a tag
// of its own, that tag's texts in the bytes of the encoding it stores them in ("Container").
#include "ContainerTag.h"
#include "ID3v2.h"
#include "ShownTag.h"
#include "TextDecoder.h"

#include <taglib/tstring.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#ifndef LUMVERA_VERSION
#define LUMVERA_VERSION "unknown"
#endif

namespace {

constexpr const char* kUsage = "usage: lumvera-tagdump [--raw] [--code-page=KEY] [--] FILE...\n"
                               "       lumvera-tagdump --help | --version\n";

constexpr char kHex[] = "0123456789abcdef";

// --- readable text -------------------------------------------------------------------------

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else
            out += c;
    }
    return out;
}

std::string TextBlock(const std::string& file, bool ok, const tagformats::ShownTag& tag) {
    std::string out = "File: " + Escaped(file) + "\n";
    if (!ok)
        return out + "Tag: none (the file cannot be read)\n";
    out += "Tag: " + (tag.format.empty() ? std::string("none") : tag.format) + "\n";
    const auto line = [&out](const char* key, const std::string& value) {
        out += key;
        out += ": ";
        out += Escaped(value);
        out += '\n';
    };
    line("Title", tag.title);
    line("Artist", tag.artist);
    line("Album", tag.album);
    line("Year", tag.year);
    line("Genre", tag.genre);
    line("Comment", tag.comment);
    line("TrackNumber", std::to_string(tag.trackNumber));
    return out;
}

// --- raw JSON ------------------------------------------------------------------------------

void AppendString(std::string& out, std::string_view bytes) {
    out += '"';
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\u00";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    out += '"';
}

void AppendKey(std::string& out, const char* key) {
    out += ",\"";
    out += key;
    out += "\":";
}

void AppendField(std::string& out, const char* key, std::string_view bytes) {
    AppendKey(out, key);
    AppendString(out, bytes);
}

void AppendNumber(std::string& out, const char* key, long long value) {
    AppendKey(out, key);
    out += std::to_string(value);
}

void AppendBool(std::string& out, const char* key, bool value) {
    AppendKey(out, key);
    out += value ? "true" : "false";
}

const char* EncodingName(ID3v2::TextEncoding e) {
    switch (e) {
    case ID3v2::TextEncoding::Latin1:
        return "ISO-8859-1";
    case ID3v2::TextEncoding::Utf16:
        return "UTF-16";
    case ID3v2::TextEncoding::Utf16BE:
        return "UTF-16BE";
    case ID3v2::TextEncoding::Utf8:
        return "UTF-8";
    }
    return "ISO-8859-1";
}

// A container's text in the bytes of the encoding its tag stores it in.
std::string StoredBytes(const tagformats::ContainerValue& v) {
    const TagLib::String text(v.text, TagLib::String::UTF8);
    TagLib::ByteVector bytes;
    if (v.encoding == "UTF-16LE")
        bytes = text.data(TagLib::String::UTF16LE);
    else if (v.encoding == "ISO-8859-1")
        bytes = text.data(TagLib::String::Latin1);
    else
        return v.text;
    return std::string(bytes.data(), bytes.size());
}

std::string RawLine(const std::string& file, bool ok, const TID3v2& tag,
                    const std::optional<tagformats::ContainerTag>& container) {
    std::string out = "{\"file\":";
    AppendString(out, file);
    AppendBool(out, "ok", ok);
    AppendBool(out, "HasTag", tag.HasTag);
    AppendNumber(out, "MajorVersion", tag.MajorVersion);
    AppendNumber(out, "TagSize", tag.TagSize);
    AppendField(out, "Title", tag.Title);
    AppendField(out, "Artist", tag.Artist);
    AppendField(out, "Album", tag.Album);
    AppendNumber(out, "TrackNumber", tag.TrackNumber);
    AppendField(out, "Year", tag.Year);
    AppendField(out, "Genre", tag.Genre);
    AppendField(out, "Comment", tag.Comment);
    AppendField(out, "Composer", tag.Composer);
    AppendField(out, "EncodedBy", tag.EncodedBy);
    AppendField(out, "CopyrightMessage", tag.CopyrightMessage);
    AppendField(out, "Languages", tag.Languages);
    AppendField(out, "UserUrl", tag.UserUrl);
    const auto& e = tag.Encodings;
    out += ",\"Encodings\":{\"Title\":\"";
    const std::pair<const char*, ID3v2::TextEncoding> encodings[] = {
        {"Artist", e.Artist},       {"Album", e.Album},
        {"Year", e.Year},           {"Genre", e.Genre},
        {"Comment", e.Comment},     {"Composer", e.Composer},
        {"EncodedBy", e.EncodedBy}, {"CopyrightMessage", e.CopyrightMessage},
        {"Languages", e.Languages}, {"UserUrl", e.UserUrl}};
    out += EncodingName(e.Title);
    out += '"';
    for (const auto& [key, encoding] : encodings) {
        AppendKey(out, key);
        out += '"';
        out += EncodingName(encoding);
        out += '"';
    }
    out += '}';
    if (container) {
        const auto& c = *container;
        out += ",\"Container\":{\"Format\":";
        AppendString(out, c.format);
        AppendField(out, "Encoding", c.title.encoding);
        const std::pair<const char*, const tagformats::ContainerValue*> values[] = {
            {"Title", &c.title}, {"Artist", &c.artist}, {"Album", &c.album},
            {"Year", &c.year},   {"Genre", &c.genre},   {"Comment", &c.comment}};
        for (const auto& [key, value] : values)
            AppendField(out, key, StoredBytes(*value));
        AppendNumber(out, "TrackNumber", c.trackNumber);
        out += '}';
    }
    out += "}\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    bool raw = false;
    std::optional<ID3v2::CodePage> page;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::fputs("lumvera-tagdump " LUMVERA_VERSION "\n", stdout);
            return 0;
        }
        if (arg == "--raw") {
            raw = true;
        } else if (arg.starts_with("--code-page=")) {
            page = ID3v2::CodePageFromKey(arg.substr(12));
            if (!page) {
                std::fprintf(stderr, "lumvera-tagdump: unknown code page %s\n", argv[first] + 12);
                return 2;
            }
        } else if (arg == "--") {
            ++first;
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "lumvera-tagdump: unknown option %s\n%s", argv[first], kUsage);
            return 2;
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!page) {
        // The window's choice before the user makes one: by the session's language.
        const char* locale = std::setlocale(LC_CTYPE, nullptr);
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* value = std::getenv(name);
            if (value != nullptr && *value != '\0') {
                locale = value;
                break;
            }
        }
        page = ID3v2::DefaultCodePage(locale != nullptr ? locale : "");
    }

    bool allRead = true;
    TID3v2 tag;
    for (int i = first; i < argc; ++i) {
        const std::string file = argv[i];
        const bool ok = tag.ReadTag(file);
        allRead = allRead && ok;
        const auto container = ok ? tagformats::ReadContainerTag(file, tag)
                                  : std::optional<tagformats::ContainerTag>{};
        std::string out;
        if (raw)
            out = RawLine(file, ok, tag, container);
        else
            out = (i > first ? "\n" : "") +
                  TextBlock(file, ok, tagformats::ShownFields(tag, container, *page));
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("lumvera-tagdump: cannot write the output\n", stderr);
        return 1;
    }
    return allRead ? 0 : 1;
}
