// The JSON that the core hands the page (Bindung.cpp): texts, numbers and truth values. A
// figure that is not a number, or an infinity, is written as null: JSON has neither, and one
// "nan" would make JSON.parse reject the whole state.
#pragma once

#include "zahlen/Zeichenwandlung.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace taxelwert {

inline void Json(std::string& aus, std::string_view text) {
    aus += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char Hex[] = "0123456789abcdef";
            aus += "\\u00";
            aus += Hex[(c >> 4) & 0xF];
            aus += Hex[c & 0xF];
        } else {
            aus += c;
        }
    }
    aus += '"';
}

inline void Json(std::string& aus, double zahl) {
    if (!std::isfinite(zahl)) {
        aus += "null";
        return;
    }
    char puffer[32];
    const auto ende =
        zeichen::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::general, 17).ptr;
    aus.append(puffer, ende);
}

inline void Json(std::string& aus, bool wert) {
    aus += wert ? "true" : "false";
}

} // namespace taxelwert
