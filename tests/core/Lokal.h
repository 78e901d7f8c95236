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

// For a sentence with commas of its own: only a ',' between two digits is the separator.
inline std::string LokalImSatz(std::string_view satz, std::string_view trenner) {
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    std::string t;
    for (std::size_t i = 0; i < satz.size(); ++i) {
        const bool trennt = satz[i] == ',' && i > 0 && i + 1 < satz.size() && ziffer(satz[i - 1]) &&
                            ziffer(satz[i + 1]);
        if (trennt) {
            t += trenner;
        } else {
            t += satz[i];
        }
    }
    return t;
}
