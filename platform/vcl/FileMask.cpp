/*
 * Splits the mask at each ";" and tries the pieces from left to right until one fits the whole
 * name. Blank pieces are skipped, so an empty mask matches nothing. Matching goes byte by byte, so
 * "?" takes one byte, not one multi-byte letter.
 */
#include "FileMask.h"

namespace vcl {
namespace {

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Iterative glob with one back-tracking point: linear in practice, never recursive.
bool matchPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*")
        return true;
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // The last star takes one more byte and the pattern is retried behind it. With "aab"
            // and "*ab", "b" fails on the second "a", so the star takes the first "a" and "ab"
            // fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

bool matchesMask(std::string_view name, std::string_view mask) {
    while (true) {
        const size_t semi = mask.find(';');
        const std::string_view pattern = trimmed(mask.substr(0, semi));
        if (!pattern.empty() && matchPattern(name, pattern))
            return true;
        if (semi == std::string_view::npos)
            return false;
        mask.remove_prefix(semi + 1);
    }
}

} // namespace vcl
