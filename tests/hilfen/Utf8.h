// What the tests of the core and the fuzz targets share: a code point below U+10000 as the UTF-8
// bytes a user's paste would bring.
#pragma once

#include <string>

inline std::string Utf8(char32_t z) {
    std::string s;
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | z >> 6);
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | z >> 12);
        s += static_cast<char>(0x80 | (z >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
    return s;
}
