#include "ID3v2.h"

bool TID3v2::ReadTag(const std::string&) {
    Clear();
    return false;
}
