// Test texts are written with ',' as the decimal separator; Lokal puts the separator under test
// in its place.
#pragma once

#include <string>
#include <string_view>

inline std::string Lokal(std::string_view s, std::string_view trenner) {
    std::string t;
    for (char c : s) {
        if (c == ',') {
            t += trenner;
        } else {
            t += c;
        }
    }
    return t;
}
