// Reading and writing doubles as characters, with std::from_chars / std::to_chars semantics.
// Where the standard library has the floating-point overloads (__cpp_lib_to_chars), these are
// they. Emscripten's libc++ has none, and there fast_float reads decimals, fmt writes them and
// HexGanzzahl reads the hexadecimal whole numbers; all are correctly rounded, so every text and
// number comes out as with the standard library. TAXELWERT_NUMBER_FALLBACK forces the stand-in
// on any compiler, so the native test suite checks it against the standard library.
#pragma once

#include <charconv>
#include <version>

#if defined(__cpp_lib_to_chars) && !defined(TAXELWERT_NUMBER_FALLBACK)

namespace taxelwert::zeichen {

inline constexpr bool Ersatz = false;

inline std::from_chars_result from_chars(const char* anfang, const char* ende, double& wert,
                                         std::chars_format format = std::chars_format::general) {
    return std::from_chars(anfang, ende, wert, format);
}

inline std::to_chars_result to_chars(char* anfang, char* ende, double wert,
                                     std::chars_format format, int stellen) {
    return std::to_chars(anfang, ende, wert, format, stellen);
}

} // namespace taxelwert::zeichen

#else

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#ifndef FMT_HEADER_ONLY
#define FMT_HEADER_ONLY
#endif
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

// The core writes no hexadecimal floating point, the one form fmt leaves to snprintf; fmt's
// writer still names it for formats read at run time, and with it printf's whole machinery and
// its long double arithmetic would come into the page. Never called.
template <>
inline auto fmt::detail::snprintf_float<double>(double /*wert*/, int /*stellen*/,
                                                float_specs /*art*/, buffer<char>& /*ziel*/)
    -> int {
    std::abort();
}

namespace taxelwert::zeichen {

inline constexpr bool Ersatz = true;

// Hexadecimal digits without prefix or point (a whole number), rounded once to the nearest
// double, ties to even, as strtod rounds them; without strtod, whose long double arithmetic
// weighed more than all the rest of the page's number conversions. The first 61 to 64 significant
// bits are kept exactly, the bits below them only as whether any is set: enough for a 53-bit
// result and its rounding.
inline std::from_chars_result HexGanzzahl(const char* anfang, const char* ende, double& wert) {
    const auto ziffer = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    const char* p = anfang;
    std::uint64_t bits = 0;
    int exponent = 0;
    bool darunter = false; // a set bit below those kept
    for (; p != ende && ziffer(*p) >= 0; ++p) {
        const auto z = static_cast<std::uint64_t>(ziffer(*p));
        if (bits >> 60 == 0) {
            bits = bits << 4 | z;
        } else {
            exponent += 4;
            darunter = darunter || z != 0;
        }
    }
    if (p == anfang) {
        return {anfang, std::errc::invalid_argument};
    }
    const int breite = std::bit_width(bits);
    if (breite > 53) {
        const int weg = breite - 53;
        const std::uint64_t rest = bits & ((std::uint64_t{1} << weg) - 1);
        const std::uint64_t halb = std::uint64_t{1} << (weg - 1);
        bits >>= weg;
        exponent += weg;
        if (rest > halb || (rest == halb && (darunter || (bits & 1) != 0))) {
            ++bits; // 2^53 at most, still exact
        }
    }
    const double gelesen = std::ldexp(static_cast<double>(bits), exponent);
    if (std::isinf(gelesen)) {
        return {p, std::errc::result_out_of_range};
    }
    wert = gelesen;
    return {p, std::errc{}};
}

// As the standard library: an out-of-range result (overflow, or a non-zero text that rounds to
// zero) is reported and leaves wert unchanged. fast_float itself hands back ±inf or 0 for them.
inline std::from_chars_result from_chars(const char* anfang, const char* ende, double& wert,
                                         std::chars_format format = std::chars_format::general) {
    if (format == std::chars_format::hex) {
        return HexGanzzahl(anfang, ende, wert);
    }
    double gelesen = 0;
    // Every decimal text of the core is in the general form.
    const fast_float::from_chars_result ergebnis = fast_float::from_chars(anfang, ende, gelesen);
    if (ergebnis.ec != std::errc{}) {
        return {ergebnis.ptr, ergebnis.ec};
    }
    bool ziffernUngleichNull = false;
    for (const char* p = anfang; p != ergebnis.ptr && *p != 'e' && *p != 'E'; ++p) {
        ziffernUngleichNull = ziffernUngleichNull || (*p >= '1' && *p <= '9');
    }
    if (std::isinf(gelesen) || (gelesen == 0 && ziffernUngleichNull)) {
        return {ergebnis.ptr, std::errc::result_out_of_range};
    }
    wert = gelesen;
    return {ergebnis.ptr, std::errc{}};
}

// The three formats the core writes; fmt's "g", "e" and "f" with a precision are printf's, as
// std::to_chars with a precision is.
inline std::to_chars_result to_chars(char* anfang, char* ende, double wert,
                                     std::chars_format format, int stellen) {
    const auto platz = static_cast<std::size_t>(ende - anfang);
    fmt::format_to_n_result<char*> ergebnis{};
    switch (format) {
    case std::chars_format::scientific:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}e}"), wert, stellen);
        break;
    case std::chars_format::fixed:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}f}"), wert, stellen);
        break;
    default:
        ergebnis = fmt::format_to_n(anfang, platz, FMT_COMPILE("{:.{}g}"), wert, stellen);
        break;
    }
    if (ergebnis.size > platz) {
        return {ende, std::errc::value_too_large};
    }
    return {ergebnis.out, std::errc{}};
}

} // namespace taxelwert::zeichen

#endif
