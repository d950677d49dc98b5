// lumvera-tagdump FILE...: reads the tag of each file, one JSON object per line. MajorVersion
// says which tag was read: 2, 3 or 4 for ID3v2.2, 2.3, 2.4, 1 for an ID3v1 tag at the end.
//
// Text fields are byte strings, as the reader keeps them (UTF-16 ones with their byte-order
// mark); every byte is written as the character of the same code (0xE9 -> "\u00e9",
// 0x00 -> "\u0000"), so the output is plain ASCII and loses nothing. The file name is written
// the same way.
#include "ID3v2.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: lumvera-tagdump [--] FILE...\n";

void AppendString(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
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

void AppendField(std::string& out, const char* key, std::string_view bytes) {
    out += ",\"";
    out += key;
    out += "\":";
    AppendString(out, bytes);
}

void AppendNumber(std::string& out, const char* key, long long value) {
    out += ",\"";
    out += key;
    out += "\":";
    out += std::to_string(value);
}

void AppendBool(std::string& out, const char* key, bool value) {
    out += ",\"";
    out += key;
    out += "\":";
    out += value ? "true" : "false";
}

std::string DumpLine(const std::string& file, bool ok, const TID3v2& tag) {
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
    out += "}\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (first < argc) {
        const std::string_view arg = argv[first];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--") {
            ++first;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "lumvera-tagdump: unknown option %s\n%s", argv[first], kUsage);
            return 2;
        }
    }
    if (first >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    bool allRead = true;
    TID3v2 tag;
    for (int i = first; i < argc; ++i) {
        const std::string file = argv[i];
        const bool ok = tag.ReadTag(file);
        allRead = allRead && ok;
        const std::string line = DumpLine(file, ok, tag);
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("lumvera-tagdump: cannot write the output\n", stderr);
        return 1;
    }
    return allRead ? 0 : 1;
}
