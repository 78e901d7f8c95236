// What the cube tests share: a double compared by its bits, so that -0 and +0 differ and every
// NaN payload counts, and written in hexadecimal, so that a failure shows the last bit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace taxelwert {

inline std::string Hex(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

inline std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

} // namespace taxelwert
